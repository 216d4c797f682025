#pragma once

// The line checker: every vehicle's target, exit and hit for one swipe, on the scene's board.

#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/core/PoolAllocator.h"
#include "engine/math/Vec2i.h"
#include "game/board/Cell.h"
#include "game/board/MoveDirection.h"
#include "game/board/TargetInteractPair.h"
#include "game/board/WallCheck.h"

namespace Kestrel {

class EnvironmentTile;
class MapBuilder;
class MovableTile;

// One turn's results, per vehicle; owned by the move handler and cleared
// at the start of every turn. Its entries live in the owner's pool when it is
// made with one (the move handler's keeps them from turn to turn), else on the heap.
using TileTargetDictionary =
    std::unordered_map<MovableTile*, TargetInteractPair, std::hash<MovableTile*>, std::equal_to<MovableTile*>,
                       Engine::PoolAllocator<std::pair<MovableTile* const, TargetInteractPair>>>;

// The rules of the slide for the game's board: where each vehicle stops,
// whether it leaves through an exit, and what it bumps into. The rules
// themselves live in SlideRules, over MapSlideBoard.
class AcrossLineChecker {
public:
    AcrossLineChecker(MapBuilder* map, bool isExitOnRamp) : _map(map), _isExitOnRamp(isExitOnRamp) {}

    void SetDebug(bool isDebugging) { _isDebugging = isDebugging; }
    // moveDirection is the swipe vector in screen form (x right, y up); the
    // board step swaps it to (row delta, column delta).
    void SetDirection(Engine::Vec2i moveDirection, MoveDirection directionMask);

    // The vehicle's result for the current direction: from the table, or
    // worked out (with every vehicle it depends on) and stored there.
    TargetInteractPair GetTargetPositionAndOtherInLine(MovableTile* movable, TileTargetDictionary& tileTargetDictionary);

    // The wall checks of a cell's ground tile for the current direction; the
    // answer is kept in `check`.
    bool IsNearWall(const Cell& nextCell, EnvironmentTile*& tileWithWalls);
    bool IsFarWall(const Cell& nextCell, EnvironmentTile*& tileWithWalls);
    MovableTile* CheckForOtherMovables(const Cell& nextCell) const;

    Engine::Vec2i MoveDirectionStep() const { return _moveDirection; }
    MoveDirection DirectionMask() const { return _directionMask; }
    bool IsExitOnRamp() const { return _isExitOnRamp; }

    // The answer of the last wall check, for inspection.
    WallCheck check;

private:
    MapBuilder* _map;
    Engine::Vec2i _moveDirection;
    MoveDirection _directionMask = MoveDirection::None;
    bool _isDebugging = false;
    bool _isExitOnRamp;
};

}  // namespace Kestrel
