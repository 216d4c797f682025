/*
 * Makes the vehicle, the turn runner and the swipe reader known to the registry, so that scene
 * data can create them.
 */
#include "game/movement/MovementComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel {

void RegisterMovementComponents(Engine::ComponentTypeRegistry& registry) {
    registry.Register<MovableTile>();
    registry.Register<MoveHandler>();
    registry.Register<SwipeDetector>();
}

}  // namespace Kestrel
