/*
 * Answers slide queries for one direction at a time. SetDirection must come first, since the wall
 * checks and the resolver read the stored step and mask; results kept in the caller's table belong
 * to that direction, so the table has to be cleared before another one is used.
 */
#include "game/movement/AcrossLineChecker.h"

#include "game/board/EnvironmentTile.h"
#include "game/board/MapBuilder.h"
#include "game/movement/MapSlideBoard.h"
#include "game/movement/MovableTile.h"
#include "game/movement/SlideRules.h"

namespace Kestrel {

void AcrossLineChecker::SetDirection(Engine::Vec2i moveDirection, MoveDirection directionMask) {
    // A swipe right, (1, 0), becomes the step (0, 1): same row, next column.
    _moveDirection = {moveDirection.y, moveDirection.x};
    _directionMask = directionMask;
}

TargetInteractPair AcrossLineChecker::GetTargetPositionAndOtherInLine(MovableTile* movable,
                                                                      TileTargetDictionary& tileTargetDictionary) {
    if (!movable) return {};
    // Stands in for the cells when there is no map; static, so it outlives the board built over
    // it.
    static const CellArray noBoard;
    MapSlideBoard board(_map ? _map->Cells() : noBoard, *this);
    SlideRules rules(board, tileTargetDictionary, _moveDirection, _directionMask, _isExitOnRamp);
    return rules.Resolve(movable);
}

bool AcrossLineChecker::IsNearWall(const Cell& nextCell, EnvironmentTile*& tileWithWalls) {
    EnvironmentTile* tile = nextCell.Tile.Get();
    // Overwrites the previous answer, whichever wall was asked about; tileWithWalls is set to null
    // when there is no near wall.
    check = tile ? tile->CheckWalls(_directionMask, _isDebugging) : WallCheck{};
    tileWithWalls = check.isNear ? tile : nullptr;
    return check.isNear;
}

bool AcrossLineChecker::IsFarWall(const Cell& nextCell, EnvironmentTile*& tileWithWalls) {
    EnvironmentTile* tile = nextCell.Tile.Get();
    check = tile ? tile->CheckWalls(_directionMask, _isDebugging) : WallCheck{};
    tileWithWalls = check.isFar ? tile : nullptr;
    return check.isFar;
}

MovableTile* AcrossLineChecker::CheckForOtherMovables(const Cell& nextCell) const {
    return nextCell.IsFree() ? nullptr : nextCell.Movable.Get();
}

}  // namespace Kestrel
