/*
 * Seats the vehicles that leave through an exit in the containers of a truck. The slot table is
 * one flat list in which slot i belongs to container i / places, and _count is the slot given
 * last. SetColorCount builds the table ahead of time, and EnsureSlot extends it when more vehicles
 * come. On onCarExiting, HandleExiting takes a slot, passes its position and a duration to the
 * vehicle's drive and makes the vehicle a child of the slot's container.
 */
#include "game/exits/TruckPlaceManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"
#include "game/exits/ExitTile.h"
#include "game/exits/MovePositionTween.h"
#include "game/exits/MovingOnTrackAnimationController.h"
#include "game/exits/TruckContainer.h"
#include "game/exits/TruckPlace.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

using Engine::Vec3;

void TruckPlaceManager::Describe(Engine::TypeDescription<TruckPlaceManager>& type) {
    type.Field("_containersParent", &TruckPlaceManager::_containersParent);
    type.Field("_containerPrefab", &TruckPlaceManager::_containerPrefab);
    type.Field("_upHeight", &TruckPlaceManager::_upHeight);
    type.Field("_upMoveDuration", &TruckPlaceManager::_upMoveDuration);
    type.Field("timePerBlock", &TruckPlaceManager::timePerBlock);
}

void TruckPlaceManager::SetContainersParent(Engine::SceneNode* parent) { _containersParent = parent; }
void TruckPlaceManager::SetContainerPrefab(TruckContainer* prefab) { _containerPrefab = prefab; }

void TruckPlaceManager::SetRise(float upHeight, float upMoveDuration) {
    _upHeight = upHeight;
    _upMoveDuration = upMoveDuration;
}

void TruckPlaceManager::OnFirstFrame() {
    _exit = GetNode().GetComponent<ExitTile>();
    if (_exit.IsAlive()) _exit->onCarExiting.Subscribe(this, &TruckPlaceManager::HandleExiting);
}

void TruckPlaceManager::OnDestroyed() {
    if (_exit.IsAlive()) _exit->onCarExiting.Unsubscribe(this, &TruckPlaceManager::HandleExiting);
}

// Slots fill in this order; the stable sort keeps places of equal Index as they were found. It has
// to run while only the template holds places, because the list's size counts as the places of one
// container.
void TruckPlaceManager::CollectPlaces() {
    std::vector<TruckPlace*> places = GetNode().GetComponentsInChildren<TruckPlace>();
    std::stable_sort(places.begin(), places.end(),
                     [](const TruckPlace* a, const TruckPlace* b) { return a->Index < b->Index; });
    _places.assign(places.begin(), places.end());
    const std::vector<TruckContainer*> containers = GetNode().GetComponentsInChildren<TruckContainer>();
    _containers.assign(containers.begin(), containers.end());
    _containersToMove.clear();
}

bool TruckPlaceManager::HasPlaces() {
    // Collecting only while the list is empty keeps the places of containers copied later from
    // raising the number per container.
    if (_places.empty()) CollectPlaces();
    if (!_places.empty()) return true;
    // Dividing the vehicles among containers of no place would divide by
    // zero; the vehicles still leave the board, they only take no place.
    if (!_reportedNoPlaces)
        Engine::Log::Error("{0}: the truck's container has no TruckPlace; vehicles leaving here take no place",
                           GetNode().GetPath());
    _reportedNoPlaces = true;
    return false;
}

void TruckPlaceManager::SetColorCount(int count) {
    _maxPlaces = count;
    if (!HasPlaces()) return;
    const int places = PlacesPerContainer();
    // Rounded up so that a partly filled container counts: 7 vehicles at 3 places give ceil(2.33)
    // = 3. The double keeps the fraction that integer division would drop.
    const int needed = std::max(0, static_cast<int>(std::ceil(static_cast<double>(count) / places)));
    if (static_cast<int>(_containers.size()) < needed)
        PrepareContainers(needed - static_cast<int>(_containers.size()));
    RecordPlacePositions();
    _placesArr.clear();
    for (int c = 0; c < needed && c < static_cast<int>(_containers.size()); ++c) AppendSlotsOf(_containers[c].Get());
}

void TruckPlaceManager::RecordPlacePositions() {
    _placesLocalPositions.clear();
    for (const Engine::Handle<TruckPlace>& place : _places)
        _placesLocalPositions.push_back(place.IsAlive() ? place->GetNode().GetPosition() : Vec3::Zero());
}

void TruckPlaceManager::AppendSlotsOf(TruckContainer* container) {
    for (const Vec3& world : _placesLocalPositions) {
        PositionsToOccupy slot;
        slot.Container = container;
        // Containers get slots at the same recorded world points, each expressed in the
        // container's own frame. With no container the world point is kept, so slot indices stay
        // in step.
        slot.Position = container ? container->GetNode().InverseTransformPoint(world) : world;
        _placesArr.push_back(slot);
    }
}

void TruckPlaceManager::PrepareContainers(int count) {
    for (int i = 0; i < count; ++i) _containers.emplace_back(AddContainer());
}

TruckContainer* TruckPlaceManager::AddContainer() {
    if (!_containerPrefab.IsAlive()) _containerPrefab = GetNode().GetComponentInChildren<TruckContainer>();
    TruckContainer* prefab = _containerPrefab.Get();
    if (!prefab) {
        Engine::Log::Error("{0} has no truck container to copy", GetNode().GetPath());
        return nullptr;
    }
    Engine::SceneNode& parent = _containersParent.IsAlive() ? *_containersParent.Get() : GetNode();
    TruckContainer* copy = Engine::Instantiate(*prefab, parent);
    if (copy) RemoveParkedVehicles(*copy);
    return copy;
}

void TruckPlaceManager::RemoveParkedVehicles(TruckContainer& copy) {
    // A template that has already taken vehicles would hand copies of them
    // to the new container.
    for (MovableTile* vehicle : copy.GetNode().GetComponentsInChildren<MovableTile>(true)) {
        Engine::SceneNode& node = vehicle->GetNode();
        node.SetActive(false);
        Loop().Destroy(&node);
    }
}

void TruckPlaceManager::EnsureSlot(int index) {
    const int places = PlacesPerContainer();
    // Each pass adds the slots of one container. With 3 places and 6 slots, index 6 needs
    // container 6 / 3 = 2 and the table grows to 9. The division needs at least one place, which
    // HandleExiting checks through HasPlaces.
    while (static_cast<int>(_placesArr.size()) <= index) {
        const std::size_t container = _placesArr.size() / static_cast<std::size_t>(places);
        if (container >= _containers.size()) {
            Engine::Log::Warning("{0}: more vehicles leave here than its truck was made for; container {1} is added",
                                 GetNode().GetPath(), container + 1);
            _containers.emplace_back(AddContainer());
        }
        // Positions already recorded are reused: the places may have risen with their container
        // since, and reading them again would shift the new slots.
        if (_placesLocalPositions.size() != _places.size()) RecordPlacePositions();
        AppendSlotsOf(_containers[container].Get());
    }
}

TruckContainer* TruckPlaceManager::ContainerOfSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(_placesArr.size())) return nullptr;
    return _placesArr[index].Container.Get();
}

// Advances only when the current slot is taken, so the first vehicle gets slot 0. With 3 places
// the fourth vehicle moves _count to 3, and 3 % 3 == 0 reports that slots 0 to 2 are filled.
std::pair<Vec3, bool> TruckPlaceManager::GetTargetPositionInContainer() {
    const int places = PlacesPerContainer();
    bool full;
    if (_count < static_cast<int>(_placesArr.size()) && _placesArr[_count].IsOccupied) {
        ++_count;
        full = _count % places == 0;
    } else {
        full = _count != 0 && _count % places == 0;
    }
    EnsureSlot(_count);
    PositionsToOccupy& slot = _placesArr[_count];
    slot.IsOccupied = true;
    return {slot.Position, full};
}

void TruckPlaceManager::HandleExiting(MovableTile* tile) {
    if (!tile) return;
    auto* drive = dynamic_cast<MovingOnTrackAnimationController*>(tile->Animation());
    if (!HasPlaces()) {
        if (drive) drive->HasNoPlace();
        return;
    }
    const auto [position, full] = GetTargetPositionInContainer();
    if (drive) {
        drive->SetTarget(position);
        // _count already points at the new slot, and later slots get a longer drive: at 0.2 per
        // block and 3 places, slot 4 takes 0.2 * (4 % 3 + 1) = 0.4.
        drive->SetDuration(timePerBlock * static_cast<float>(_count % PlacesPerContainer() + 1));
    }
    if (full) MoveContainers(ContainerOfSlot(_count - 1));
    if (drive && drive->ForwardTween()) drive->ForwardTween()->Stop();
    // The slot position is local to this container, so the vehicle has to be its child; it then
    // also rises with it.
    if (TruckContainer* container = ContainerOfSlot(_count)) tile->GetNode().SetParent(&container->GetNode(), true);
}

// Filled containers stay in the list, so each call lifts them all again: with a height of 1, once
// two containers have filled, the first has risen by 2 and the second by 1.
void TruckPlaceManager::MoveContainers(TruckContainer* curContainer) {
    if (curContainer) _containersToMove.emplace_back(curContainer);
    for (const Engine::Handle<TruckContainer>& handle : _containersToMove) {
        TruckContainer* container = handle.Get();
        if (!container) continue;
        MovePositionTween& tween = container->MoveTween();
        // A rise still running counts as done: lifting again from mid-way
        // would lose the rest of it.
        const bool rising = !tween.IsCompleted() && tween.CurrentTween().IsAlive();
        // Starting from the target keeps the total exact: a container at 0.4 on its way to 1 is
        // sent to 2, not to 1.4.
        const Vec3 from = rising ? tween.TargetPoint() : container->GetNode().GetLocalPosition();
        tween.SetTarget(from + Vec3::Up() * _upHeight).SetDuration(_upMoveDuration).Execute(true);
    }
}

}  // namespace Kestrel
