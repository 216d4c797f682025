/*
 * Fills the arrays of the value board: the constructor hands each vehicle still on the layout to
 * AddVehicle, which numbers it by its place there.
 */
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
    // Starts as off the board, so the TakeOff inside MoveTo returns early.
    _onBoard.push_back(0);
    const Vehicle vehicle = VehicleCount();
    MoveTo(vehicle, cell);
    return vehicle;
}

}  // namespace Kestrel
