#pragma once

// The truck behind an exit: gives each arriving vehicle the next free place.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/exits/ITruckPlaceManager.h"
#include "game/exits/PositionsToOccupy.h"

namespace Kestrel::Engine {
class SceneNode;
}

namespace Kestrel {

class ExitTile;
class MovableTile;
class TruckContainer;
class TruckPlace;

// The truck behind an exit: a column of containers with a fixed set of
// places each. Gives every vehicle leaving through the exit the next free
// place, sets up its drive into it and lifts the filled containers.
//
// Under its node it expects one container (the template) with its places;
// copies are made under _containersParent (the manager's node when unset).
class TruckPlaceManager : public Engine::Component, public ITruckPlaceManager {
public:
    static void Describe(Engine::TypeDescription<TruckPlaceManager>& type);

    std::int32_t MaxPlaces() const { return _maxPlaces; }

    void SetColorCount(int count) override;
    void HandleExiting(MovableTile* tile);
    void CollectPlaces();
    void PrepareContainers(int count);
    TruckContainer* AddContainer();
    // The next free slot's position, and whether the previous container has
    // just received its last vehicle.
    std::pair<Engine::Vec3, bool> GetTargetPositionInContainer();
    void MoveContainers(TruckContainer* curContainer);

    const std::vector<PositionsToOccupy>& Slots() const { return _placesArr; }
    const std::vector<Engine::Handle<TruckContainer>>& Containers() const { return _containers; }
    int CurrentSlot() const { return _count; }
    float TimePerBlock() const { return timePerBlock; }
    int PlacesPerContainer() const { return static_cast<int>(_places.size()); }

    // Setup from code.
    void SetContainersParent(Engine::SceneNode* parent);
    void SetContainerPrefab(TruckContainer* prefab);
    void SetRise(float upHeight, float upMoveDuration);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    // False, reported once, when the containers have no place to give.
    bool HasPlaces();
    // Grows the slot table (and the containers) until it holds slot index.
    void EnsureSlot(int index);
    // The places' world positions now, in Index order.
    void RecordPlacePositions();
    void AppendSlotsOf(TruckContainer* container);
    void RemoveParkedVehicles(TruckContainer& copy);
    TruckContainer* ContainerOfSlot(int index) const;

    std::int32_t _maxPlaces = -1;
    std::vector<Engine::Handle<TruckPlace>> _places;
    std::vector<Engine::Vec3> _placesLocalPositions;  // world positions of the places, in Index order
    std::vector<PositionsToOccupy> _placesArr;
    std::vector<Engine::Handle<TruckContainer>> _containers;
    std::vector<Engine::Handle<TruckContainer>> _containersToMove;
    Engine::Handle<Engine::SceneNode> _containersParent;
    Engine::Handle<TruckContainer> _containerPrefab;
    int _count = 0;
    float _upHeight = 1;
    float _upMoveDuration = 0.2f;
    Engine::Handle<ExitTile> _exit;
    float timePerBlock = 0.2f;
    bool _reportedNoPlaces = false;
};

}  // namespace Kestrel
