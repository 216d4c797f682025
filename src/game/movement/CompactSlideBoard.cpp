#include "game/movement/CompactSlideBoard.h"

namespace Kestrel {

CompactSlideBoard::CompactSlideBoard(const BoardState& layout)
    : _layout(layout), _occupant(static_cast<std::size_t>(layout.CellCount()), 0) {
    for (const BoardState::Vehicle& vehicle : layout.Vehicles())
        if (vehicle.onBoard) AddVehicle(vehicle.cell, vehicle.color);
}

CompactSlideBoard::Vehicle CompactSlideBoard::AddVehicle(Engine::Vec2i cell, ColorType color) {
    _cells.push_back(cell);
    _colors.push_back(color);
    _onBoard.push_back(false);
    const Vehicle vehicle = VehicleCount();
    MoveTo(vehicle, cell);
    return vehicle;
}

void CompactSlideBoard::MoveTo(Vehicle vehicle, Engine::Vec2i cell) {
    TakeOff(vehicle);
    _cells[vehicle - 1] = cell;
    if (!Contains(cell)) return;
    _onBoard[vehicle - 1] = true;
    _occupant[static_cast<std::size_t>(_layout.IndexOf(cell))] = vehicle;
}

void CompactSlideBoard::TakeOff(Vehicle vehicle) {
    if (!_onBoard[vehicle - 1]) return;
    _onBoard[vehicle - 1] = false;
    Vehicle& occupant = _occupant[static_cast<std::size_t>(_layout.IndexOf(_cells[vehicle - 1]))];
    if (occupant == vehicle) occupant = 0;
}

}  // namespace Kestrel
