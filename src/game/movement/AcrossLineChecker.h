#pragma once

// The line checker: every vehicle's target, exit and hit for one swipe, on the scene's board.

#include <memory_resource>
#include <unordered_map>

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
// at the start of every turn.
using TileTargetDictionary = std::unordered_map<MovableTile*, TargetInteractPair>;
// The same table with its entries in memory the owner provides: the move
// handler keeps that memory from turn to turn.
using PooledTileTargetDictionary = std::pmr::unordered_map<MovableTile*, TargetInteractPair>;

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
    TargetInteractPair GetTargetPositionAndOtherInLine(MovableTile* movable,
                                                       PooledTileTargetDictionary& tileTargetDictionary);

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
    template <class Table>
    TargetInteractPair Resolve(MovableTile* movable, Table& tileTargetDictionary);

    MapBuilder* _map;
    Engine::Vec2i _moveDirection;
    MoveDirection _directionMask = MoveDirection::None;
    bool _isDebugging = false;
    bool _isExitOnRamp;
};

}  // namespace Kestrel
