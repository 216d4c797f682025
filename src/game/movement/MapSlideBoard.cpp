/*
 * Answers the slide rules from the live scene: ground tiles give holes, fences and exits, while
 * the line checker finds near and far walls and other vehicles. No method here calls Contains, so
 * callers must ask it before they pass a cell.
 */
#include "game/movement/MapSlideBoard.h"

#include "engine/core/Log.h"
#include "game/board/EnvironmentTile.h"
#include "game/movement/AcrossLineChecker.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

bool MapSlideBoard::IsKeptIn(Engine::Vec2i cell, MoveDirection direction) const {
    const EnvironmentTile* tile = _cells[cell].Tile.Get();
    return tile && tile->CheckWallsInsideTile(direction);
}

// The direction passed in is not used: the checker gets only the cell, so its own direction has to
// be set beforehand.
bool MapSlideBoard::HasNearWall(Engine::Vec2i cell, MoveDirection) const {
    EnvironmentTile* tile = nullptr;
    return _checker.IsNearWall(_cells[cell], tile);
}

bool MapSlideBoard::HasFarWall(Engine::Vec2i cell, MoveDirection) const {
    EnvironmentTile* tile = nullptr;
    return _checker.IsFarWall(_cells[cell], tile);
}

// A hole and a tile without an exit both give NoExit. Ask once per decision, because a yes from
// CheckMovable has effects on the vehicle.
ExitAnswer MapSlideBoard::AskExit(Engine::Vec2i cell, MovableTile* vehicle, MoveDirection direction) const {
    const EnvironmentTile* tile = _cells[cell].Tile.Get();
    ITargetInteractable* exit = nullptr;
    if (!tile || !tile->IsInteractable(exit)) return ExitAnswer::NoExit;
    return exit->CheckMovable(vehicle, direction) ? ExitAnswer::Accepts : ExitAnswer::Refuses;
}

MovableTile* MapSlideBoard::VehicleAt(Engine::Vec2i cell) const { return _checker.CheckForOtherMovables(_cells[cell]); }

Engine::Vec2i MapSlideBoard::PositionOf(const MovableTile* vehicle) const { return vehicle->Position(); }

InteractableHandle MapSlideBoard::WallHit(Engine::Vec2i cell) const { return _cells[cell].Tile.Get(); }

InteractableHandle MapSlideBoard::VehicleHit(MovableTile* vehicle) const { return vehicle; }

// Only a hand-written scene can put a vehicle where there is no ground; it
// stays where it is rather than stopping the turn.
void MapSlideBoard::ReportStranded(const MovableTile* vehicle, Engine::Vec2i cell) const {
    Engine::Log::Error("{0} stands on no ground tile at {1} and cannot move", vehicle->GetNode().GetName(), cell);
}

}  // namespace Kestrel
