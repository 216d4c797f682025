#pragma once

// One vehicle's motion record for one turn.

#include <optional>

#include "engine/core/CallbackList.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Handle.h"
#include "game/movement/IMovable.h"
#include "game/movement/TileMover.h"

namespace Kestrel {

class MovableTile;
class PositionConverter;

// One vehicle's move in one turn: from which cell to which, whether it
// leaves the board, and the reactions to run when it arrives.
class MoveableObjectData : public IMovable {
public:
    MoveableObjectData(Engine::Vec2i start, Engine::Vec2i end, MovableTile* movable);
    MoveableObjectData(const MoveableObjectData&) = delete;
    MoveableObjectData& operator=(const MoveableObjectData&) = delete;

    Engine::Vec2i Start;
    Engine::Vec2i End;
    Engine::Handle<MovableTile> Movable;
    Engine::Vec3 EndWorld{};
    Engine::Vec3 StartWorld{};
    bool IsExiting = false;
    // Raised once when the move ends; the bump reactions hang here.
    Engine::CallbackList<> onEndMoving = Engine::CallbackList<>::WithEmptySubscriber();

    TileMover& SetTileMover(const PositionConverter& converter, float maxTravelTime);
    TileMover* GetTileMover() { return _tileMover ? &*_tileMover : nullptr; }
    const TileMover* GetTileMover() const { return _tileMover ? &*_tileMover : nullptr; }

    Engine::Vec3 Move(float tick) override;

    // A record without a mover has nothing left to do.
    float TravelTime() const { return _tileMover ? _tileMover->TravelTime() : 0.0f; }
    bool IsOver() const { return !_tileMover || _tileMover->IsOver(); }

private:
    // Kept in the record, not on the heap of its own: a turn makes one per vehicle.
    std::optional<TileMover> _tileMover;
};

}  // namespace Kestrel
