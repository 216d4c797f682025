/*
 * Enters the vehicle tweens, effects, model and sound components in the caller's registry, one
 * call per concrete class. It keeps no state and builds no component.
 */
#include "game/feedback/FeedbackComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/feedback/AmbientSoundPlayer.h"
#include "game/feedback/CameraEffect.h"
#include "game/feedback/DriftTween.h"
#include "game/feedback/EndLevelSoundHandler.h"
#include "game/feedback/ExitSoundHandler.h"
#include "game/feedback/Haptic.h"
#include "game/feedback/HitEffect.h"
#include "game/feedback/HitSoundHandler.h"
#include "game/feedback/Model.h"
#include "game/feedback/MovableEffectsController.h"
#include "game/feedback/MovableTweenController.h"
#include "game/feedback/PushTween.h"
#include "game/feedback/RandomModelSelector.h"
#include "game/feedback/RotateSidesTween.h"
#include "game/feedback/ShakeCaller.h"
#include "game/feedback/ShakeCamera.h"
#include "game/feedback/ShakeSidesTween.h"
#include "game/feedback/SmokeTrailEffect.h"
#include "game/feedback/SoundsPlayer.h"
#include "game/feedback/StartMovingSoundHandler.h"

namespace Kestrel {

// BaseEffect is left out because its own Activate is empty; the list holds derived effects such as
// Haptic and HitSoundHandler instead. DirectionParticlePair is a plain struct described through
// StructDescription, not a component, so it has no entry either.
void RegisterFeedbackComponents(Engine::ComponentTypeRegistry& registry) {
    registry.Register<DriftTween>();
    registry.Register<RotateSidesTween>();
    registry.Register<ShakeSidesTween>();
    registry.Register<PushTween>();
    registry.Register<MovableTweenController>();
    registry.Register<MovableEffectsController>();
    registry.Register<HitEffect>();
    registry.Register<SmokeTrailEffect>();
    registry.Register<ShakeCaller>();
    registry.Register<Haptic>();
    registry.Register<CameraEffect>();
    registry.Register<ShakeCamera>();
    registry.Register<Model>();
    registry.Register<RandomModelSelector>();
    registry.Register<SoundsPlayer>();
    registry.Register<StartMovingSoundHandler>();
    registry.Register<HitSoundHandler>();
    registry.Register<ExitSoundHandler>();
    // EndLevelSoundHandler refers to its source as a plain Engine::Component, so this list needs
    // no header from the exits; EndGameHandler is registered separately, by
    // RegisterExitsComponents.
    registry.Register<EndLevelSoundHandler>();
    registry.Register<AmbientSoundPlayer>();
}

}  // namespace Kestrel
