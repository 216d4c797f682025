/*
 * Enters ten component classes of the exits and trucks in the registry it is given, naming each
 * only as a template argument and creating no component itself.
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
    registry.Register<EndGameHandler>();
    registry.Register<ExitTile>();
    registry.Register<ExitHandler>();
    // MoveOnTrackTween and MovingOnRampTween build no tween, yet they stay in this list because
    // scene data still names them; without their entries that data would refer to types this
    // function never registered.
    registry.Register<MovePositionTween>();
    registry.Register<MoveOnTrackTween>();
    registry.Register<MovingOnRampTween>();
    registry.Register<MovingOnTrackAnimationController>();
    registry.Register<TruckPlace>();
    registry.Register<TruckContainer>();
    registry.Register<TruckPlaceManager>();
}

}  // namespace Kestrel
