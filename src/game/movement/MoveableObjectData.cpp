#include "game/movement/MoveableObjectData.h"

#include "game/board/PositionConverter.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

MoveableObjectData::MoveableObjectData(Engine::Vec2i start, Engine::Vec2i end, MovableTile* movable)
    : Start(start), End(end), Movable(movable) {}

TileMover& MoveableObjectData::SetTileMover(const PositionConverter& converter, float maxTravelTime) {
    _tileMover = std::make_unique<TileMover>(*this, converter, maxTravelTime);
    StartWorld = converter.ArrayToWorldPosition(Start.x, Start.y);
    EndWorld = converter.ArrayToWorldPosition(End.x, End.y);
    return *_tileMover;
}

Engine::Vec3 MoveableObjectData::Move(float tick) {
    return _tileMover ? _tileMover->Move(tick) : StartWorld;
}

}  // namespace Kestrel
