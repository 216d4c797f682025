#include "game/board/TilePositionPair.h"

#include "game/movement/MovableTile.h"

namespace Kestrel {

TilePositionPair::TilePositionPair(MovableTile* tile) : Tile(tile) {
    if (tile) _position = tile->Position();
}

Engine::Vec2i TilePositionPair::Position() {
    if (MovableTile* tile = Tile.Get()) _position = tile->Position();
    return _position;
}

void TilePositionPair::SetPosition(Engine::Vec2i position) {
    _position = position;
    if (MovableTile* tile = Tile.Get()) tile->SetPosition(position);
}

}  // namespace Kestrel
