#include "game/board/EnvironmentTile.h"

#include <bitset>

#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel {

bool EnvironmentTile::IsInteractable(ITargetInteractable*& interactable) const {
    interactable = Interactable();
    return interactable != nullptr;
}

void EnvironmentTile::OnFirstFrame() {
    _interactable = GetNode().GetComponent<ITargetInteractable>();
    _interactableOwner = dynamic_cast<Engine::Component*>(_interactable);
}

void EnvironmentTile::AlignModel() {
    BaseTile::AlignModel();
    ClassifyFences();
}

void EnvironmentTile::ClassifyFences() {
    // The mask is derived from the fences, so a second classification after a
    // fence was removed does not keep its wall.
    _wallMask = 0;
    _wallsDict.clear();
    for (FenceTile* fence : GetNode().GetComponentsInChildren<FenceTile>()) {
        fence->WallPosition = SideOf(*fence);
        AddFence(*fence);
    }
    _walls = std::bitset<4>(static_cast<unsigned>(_wallMask)).to_string();
}

// Moves the fence onto the axis it stands nearest to and names its side.
Wall EnvironmentTile::SideOf(FenceTile& fence) const {
    Engine::SceneNode& node = fence.GetNode();
    const Engine::Vec3 local = node.GetLocalPosition();
    const float forward = Engine::Vec3::Dot(local, GetNode().Forward());
    if (forward != 0) {
        node.SetLocalPosition({0, 0, local.z});
        return forward > 0 ? Wall::Up : Wall::Down;
    }
    node.SetLocalPosition({local.x, 0, 0});
    const float right = Engine::Vec3::Dot(node.GetLocalPosition(), GetNode().Right());
    if (right > 0) return Wall::Right;
    if (right < 0) return Wall::Left;
    return fence.WallPosition;
}

void EnvironmentTile::AddFence(FenceTile& fence) {
    _wallMask |= static_cast<int>(fence.WallPosition);
    // One fence per side: a second one would make the bump shake the wrong fence.
    if (!_wallsDict.try_emplace(fence.WallPosition, &fence).second)
        Engine::Log::Warning("{0} has a second fence on its {1} side; the first one is kept", GetNode().GetName(),
                             Engine::EnumName(fence.WallPosition));
}

WallCheck EnvironmentTile::CheckWalls(MoveDirection side, bool isDebugging) const {
    const WallCheck check{HasNearWall(_wallMask, side), HasFarWall(_wallMask, side)};
    if (isDebugging) {
        const std::string& name = GetNode().GetName();
        const std::string_view sideName = Engine::EnumName(side);
        Engine::Log::Info("{0} on {1} {2}", name, sideName, check.isNear ? "is a near wall" : "");
        Engine::Log::Info("{0} on {1} {2}", name, sideName, check.isFar ? "is a  far wall" : "");
        Engine::Log::Info("{0} on {1} {2}", name, sideName, "there is no wall");
    }
    return check;
}

FenceTile* EnvironmentTile::FenceOn(MoveDirection side) const {
    auto found = _wallsDict.find(static_cast<Wall>(side));
    return found == _wallsDict.end() ? nullptr : found->second.Get();
}

void EnvironmentTile::InteractWithInDirection(MoveDirection interactionDirection, Engine::Vec3) {
    InteractWithWallOfTile(interactionDirection);
}

// The near wall for the move shakes; without one, the far wall. A near wall
// destroyed since the board was built shakes nothing: the far wall is not
// the one the vehicle ran into.
void EnvironmentTile::InteractWithWallOfTile(MoveDirection interactionDirection) {
    auto stored = _wallsDict.find(static_cast<Wall>(interactionDirection));
    if (stored == _wallsDict.end()) stored = _wallsDict.find(static_cast<Wall>(OppositeDirection(interactionDirection)));
    if (stored == _wallsDict.end()) return;
    FenceTile* fence = stored->second.Get();
    if (fence && !fence->GetNode().IsBeingDestroyed()) fence->InteractWithWall(interactionDirection);
}

}  // namespace Kestrel
