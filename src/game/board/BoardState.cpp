/*
 * Fills a board held as flat per-cell arrays beside lists of exits and vehicles: FromLevel sizes
 * the arrays first, then the setters index them unchecked, so holes, fences and exits pass
 * Contains beforehand.
 */
#include "game/board/BoardState.h"

#include <algorithm>

#include "game/board/LevelFile.h"

namespace Kestrel {

// Sizes are clamped before CellCount multiplies them, so a negative one gives empty arrays.
BoardState::BoardState(int rows, int columns, bool rampExits)
    : _rows(std::max(rows, 0)), _columns(std::max(columns, 0)), _rampExits(rampExits),
      _ground(static_cast<std::size_t>(CellCount()), 1), _walls(static_cast<std::size_t>(CellCount()), 0),
      _exitAt(static_cast<std::size_t>(CellCount()), -1) {}

BoardState BoardState::FromLevel(const LevelFile& level) {
    BoardState board(level.rows, level.columns, level.rampExits);
    for (const auto& hole : level.holes)
        if (board.Contains(hole)) board.SetHole(hole);
    for (const auto& fence : level.fences)
        if (board.Contains(fence.cell)) board.AddFence(fence.cell, fence.side);
    for (const auto& exit : level.exits)
        if (board.Contains(exit.cell)) board.AddExit({exit.cell, exit.color, exit.direction, exit.places});
    for (const auto& vehicle : level.vehicles) board.AddVehicle(vehicle.color, vehicle.cell);
    return board;
}

void BoardState::SetHole(Engine::Vec2i cell) { _ground[IndexOf(cell)] = 0; }

void BoardState::AddFence(Engine::Vec2i cell, Wall side) {
    // OR keeps the sides already set on the cell.
    _walls[IndexOf(cell)] = static_cast<std::uint8_t>(_walls[IndexOf(cell)] | static_cast<int>(side));
}

void BoardState::AddExit(const Exit& exit) {
    // Read before the push, so the first exit gets 0; a second exit on the same cell takes over
    // the lookup while both stay listed.
    _exitAt[IndexOf(exit.cell)] = static_cast<int>(_exits.size());
    _exits.push_back(exit);
}

void BoardState::AddVehicle(ColorType color, Engine::Vec2i cell) { _vehicles.push_back({color, cell, true}); }

int BoardState::VehiclesOnBoard() const {
    return static_cast<int>(std::count_if(_vehicles.begin(), _vehicles.end(), [](const Vehicle& v) { return v.onBoard; }));
}

}  // namespace Kestrel
