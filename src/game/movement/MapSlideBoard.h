#pragma once

// The scene's board as the slide rules see it.

#include "engine/math/Vec2i.h"
#include "game/board/CellArray.h"
#include "game/board/InteractableHandle.h"
#include "game/board/MoveDirection.h"
#include "game/board/TargetInteractPair.h"
#include "game/movement/ExitAnswer.h"

namespace Kestrel {

class AcrossLineChecker;
class MovableTile;

// The game's board as the slide rules see it: the map builder's cells, their
// ground tiles with fences and exits, and the vehicles on them. Asking an
// exit is the exit's own CheckMovable, which arranges the vehicle's removal
// when it says yes.
class MapSlideBoard {
public:
    using Vehicle = MovableTile*;
    using Hit = InteractableHandle;
    using Result = TargetInteractPair;

    MapSlideBoard(const CellArray& cells, AcrossLineChecker& checker) : _cells(cells), _checker(checker) {}

    bool Contains(Engine::Vec2i cell) const { return _cells.Contains(cell); }
    bool IsHole(Engine::Vec2i cell) const { return !_cells[cell].Tile.IsAlive(); }
    bool IsKeptIn(Engine::Vec2i cell, MoveDirection direction) const;
    bool HasNearWall(Engine::Vec2i cell, MoveDirection direction) const;
    bool HasFarWall(Engine::Vec2i cell, MoveDirection direction) const;
    ExitAnswer AskExit(Engine::Vec2i cell, MovableTile* vehicle, MoveDirection direction) const;
    MovableTile* VehicleAt(Engine::Vec2i cell) const;
    Engine::Vec2i PositionOf(const MovableTile* vehicle) const;
    InteractableHandle WallHit(Engine::Vec2i cell) const;
    InteractableHandle VehicleHit(MovableTile* vehicle) const;
    void ReportStranded(const MovableTile* vehicle, Engine::Vec2i cell) const;

private:
    const CellArray& _cells;
    AcrossLineChecker& _checker;
};

}  // namespace Kestrel
