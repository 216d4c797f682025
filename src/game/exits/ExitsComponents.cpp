/*
 * Registers the component types of the exits and the level end under the names by which scene data
 * refers to them.
 */
#include "game/exits/ExitsComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/exits/EndGameHandler.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/ExitTile.h"
#include "game/exits/MoveOnTrackTween.h"
#include "game/exits/MovePositionTween.h"
#include "game/exits/MovingOnRampTween.h"
#include "game/exits/MovingOnTrackAnimationController.h"
#include "game/exits/TruckContainer.h"
#include "game/exits/TruckPlace.h"
#include "game/exits/TruckPlaceManager.h"

namespace Kestrel {

void RegisterExitsComponents(Engine::ComponentTypeRegistry& registry) {
    // The strings are matched against scene data, so a renamed class must keep its old string or
    // existing scenes no longer find the type.
    registry.Register<EndGameHandler>("EndGameHandler");
    registry.Register<ExitTile>("ExitTile");
    registry.Register<ExitHandler>("ExitHandler");
    registry.Register<MovePositionTween>("MovePositionTween");
    // This type and MovingOnRampTween build no tween, but must stay registered while scene data
    // still names them.
    registry.Register<MoveOnTrackTween>("MoveOnTrackTween");
    registry.Register<MovingOnRampTween>("MovingOnRampTween");
    registry.Register<MovingOnTrackAnimationController>("MovingOnTrackAnimationController");
    registry.Register<TruckPlace>("TruckPlace");
    registry.Register<TruckContainer>("TruckContainer");
    registry.Register<TruckPlaceManager>("TruckPlaceManager");
}

}  // namespace Kestrel
