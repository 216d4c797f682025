/*
 * Adds the clip player and the animation-state controller to the caller's component type registry,
 * so that scene data can name them.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/AnimationStateController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/ComponentTypeRegistry.h"

namespace Kestrel::Engine {

void RegisterAnimationComponents(ComponentTypeRegistry& registry) {
    registry.Register<ClipPlayer>();
    registry.Register<AnimationStateController>();
}

}  // namespace Kestrel::Engine
