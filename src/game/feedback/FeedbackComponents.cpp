/*
 * Enters the feedback components into the component type registry, pairing each class with a name.
 * Register is a template that takes the class itself, so each type listed needs its header
 * included here. A new feedback component therefore takes two edits, an include and a line in the
 * function.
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

// BaseEffect and TweenBase have no entry of their own; DriftTween, for one, brings in its base
// through Inherits in its own Describe.
void RegisterFeedbackComponents(Engine::ComponentTypeRegistry& registry) {
    // The name is a string apart from the class: renaming a class leaves its registered name
    // unchanged until the string is edited too.
    registry.Register<DriftTween>("DriftTween");
    registry.Register<RotateSidesTween>("RotateSidesTween");
    registry.Register<ShakeSidesTween>("ShakeSidesTween");
    registry.Register<PushTween>("PushTween");
    registry.Register<MovableTweenController>("MovableTweenController");
    registry.Register<MovableEffectsController>("MovableEffectsController");
    registry.Register<HitEffect>("HitEffect");
    registry.Register<SmokeTrailEffect>("SmokeTrailEffect");
    registry.Register<ShakeCaller>("ShakeCaller");
    registry.Register<Haptic>("Haptic");
    registry.Register<CameraEffect>("CameraEffect");
    registry.Register<ShakeCamera>("ShakeCamera");
    registry.Register<Model>("Model");
    registry.Register<RandomModelSelector>("RandomModelSelector");
    registry.Register<SoundsPlayer>("SoundsPlayer");
    registry.Register<StartMovingSoundHandler>("StartMovingSoundHandler");
    registry.Register<HitSoundHandler>("HitSoundHandler");
    registry.Register<ExitSoundHandler>("ExitSoundHandler");
    registry.Register<EndLevelSoundHandler>("EndLevelSoundHandler");
    registry.Register<AmbientSoundPlayer>("AmbientSoundPlayer");
}

}  // namespace Kestrel
