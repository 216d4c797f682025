/*
 * Decides whether this exit takes a vehicle and, if so, arranges the removal for when the vehicle
 * stops. CheckMovable tests colour and direction, needs a living exit handler, and then leaves a
 * callback on the vehicle's stop event that calls the handler's Remove.
 */
#include "game/exits/ExitTile.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "game/board/ExitRule.h"
#include "game/exits/ExitHandler.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

void ExitTile::Describe(Engine::TypeDescription<ExitTile>& type) {
    type.Field("TargetColor", &ExitTile::TargetColor);
    type.Field("ExitDirection", &ExitTile::ExitDirection);
    type.Field("onCarInExit", &ExitTile::onCarInExit);
    type.Initializer(&ExitTile::Init);
}

void ExitTile::Init(ExitHandler* handler) { _exitHandler = handler; }

bool ExitTile::CheckMovable(MovableTile* tile, MoveDirection direction) {
    if (!tile) return false;
    if (!ExitTakes(TargetColor, ExitDirection, tile->ColorType(), direction)) return false;
    if (!_exitHandler.IsAlive()) {
        // Nobody would take the vehicle off the board: it would stand on the
        // exit for good and the level could never end.
        Engine::Log::Error("{0} has no exit handler and cannot take {1}", GetNode().GetName(),
                           tile->GetNode().GetName());
        return false;
    }
    SubscribeRemove(tile);
    return true;
}

void ExitTile::SubscribeRemove(MovableTile* tile) {
    if (!tile) return;
    Engine::Handle<MovableTile> vehicle(tile);
    Engine::Handle<ExitTile> exit(this);
    // The callback holds handles because either object may be gone before the vehicle stops. It
    // looks the handler up at that moment too, so a handler gone by then means no removal.
    tile->onStopMoving.Subscribe([vehicle, exit] {
        if (!vehicle.IsAlive() || !exit.IsAlive()) return;
        if (ExitHandler* handler = exit->Handler()) handler->Remove(vehicle.Get(), exit.Get());
    });
}

}  // namespace Kestrel
