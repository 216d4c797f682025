#include "game/movement/MoveableObjectData.h"

#include "game/board/PositionConverter.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

MoveableObjectData::MoveableObjectData(Engine::Vec2i start, Engine::Vec2i end, MovableTile* movable)
    : Start(start), End(end), Movable(movable) {}

TileMover& MoveableObjectData::SetTileMover(const PositionConverter& converter, float maxTravelTime) {
    TileMover& mover = _tileMover.emplace(*this, converter, maxTravelTime);
    // A mover that found both cells holds their world positions already;
    // asking the converter again would only repeat the same answer (reading
    // two scene nodes per cell). A failed one asks again, so that the
    // converter logs as before.
    if (mover.IsInited()) {
        StartWorld = mover.StartPlace();
        EndWorld = mover.EndPlace();
    } else {
        StartWorld = converter.ArrayToWorldPosition(Start.x, Start.y);
        EndWorld = converter.ArrayToWorldPosition(End.x, End.y);
    }
    return mover;
}

Engine::Vec3 MoveableObjectData::Move(float tick) {
    return _tileMover ? _tileMover->Move(tick) : StartWorld;
}

}  // namespace Kestrel
