#pragma once

// The ground tile of one board cell, its walls and its exit.

#include <map>
#include <string>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/board/BaseTile.h"
#include "game/board/FenceTile.h"
#include "game/board/IInteractable.h"
#include "game/board/ITargetInteractable.h"
#include "game/board/MoveDirection.h"
#include "game/board/Wall.h"
#include "game/board/WallCheck.h"
#include "game/board/WallRule.h"

namespace Kestrel {

// The ground tile of one board cell: its fences (the wall mask), the exit
// standing on it, and the fence reaction to a bump.
class EnvironmentTile : public BaseTile, public IInteractable {
public:
    static void Describe(Engine::TypeDescription<EnvironmentTile>& type) {
        type.Inherits<BaseTile>();
        type.Field("_walls", &EnvironmentTile::_walls, Engine::CustomReadOnly);
    }

    // The bitwise or of the Wall sides of the tile's fences.
    int Walls() const { return _wallMask; }
    // The exit on this cell, if any (found at the tile's first frame).
    ITargetInteractable* Interactable() const { return _interactableOwner.IsAlive() ? _interactable : nullptr; }
    bool IsInteractable(ITargetInteractable*& interactable) const;

    // Aligns the model and classifies the fences by where they stand.
    void AlignModel() override;

    // For a move in direction side: is the wall it enters through (near) or
    // leaves through (far) present?
    WallCheck CheckWalls(MoveDirection side, bool isDebugging) const;
    // Whether a vehicle standing here is kept in by its far wall.
    bool CheckWallsInsideTile(MoveDirection directionMask) const {
        return HasFarWall(_wallMask, directionMask);
    }

    void InteractWithInDirection(MoveDirection interactionDirection, Engine::Vec3 swipeDirection) override;
    void InteractWithWallOfTile(MoveDirection interactionDirection);

    const std::string& WallsText() const { return _walls; }

protected:
    void OnFirstFrame() override;

private:
    void ClassifyFences();
    Wall SideOf(FenceTile& fence) const;
    void AddFence(FenceTile& fence);
    FenceTile* FenceOn(MoveDirection side) const;

    std::string _walls = "0000";  // the mask in base 2, for the editor
    int _wallMask = 0;
    std::map<Wall, Engine::Handle<FenceTile>> _wallsDict;
    ITargetInteractable* _interactable = nullptr;
    Engine::Handle<Engine::Component> _interactableOwner;
};

}  // namespace Kestrel
