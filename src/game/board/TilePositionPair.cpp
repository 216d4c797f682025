/*
 * Reads and writes a vehicle's cell through the vehicle itself while its handle is alive; after
 * that, reads answer with the last copied position and writes change the copy alone.
 */
#include "game/board/TilePositionPair.h"

namespace Kestrel {

TilePositionPair::TilePositionPair(IBoardVehicle* vehicle) : _vehicle(vehicle) {
    if (!vehicle) return;
    Tile = vehicle->VehicleHandle();
    _position = vehicle->Position();
}

Engine::Vec2i TilePositionPair::Position() {
    if (_vehicle && Tile.IsAlive()) _position = _vehicle->Position();
    return _position;
}

void TilePositionPair::SetPosition(Engine::Vec2i position) {
    _position = position;
    if (_vehicle && Tile.IsAlive()) _vehicle->SetPosition(position);
}

}  // namespace Kestrel
