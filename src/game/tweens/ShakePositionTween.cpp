/*
 * Plays one fading position shake on the own node for each Execute, whichever direction is asked
 * for.
 */
#include "game/tweens/ShakePositionTween.h"

#include "tween/NodeTweens.h"

namespace Kestrel {

void ShakePositionTween::Describe(Engine::TypeDescription<ShakePositionTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &ShakePositionTween::_duration);
    type.Field("_easeType", &ShakePositionTween::_easeType);
    type.Field("_strength", &ShakePositionTween::_strength);
    type.Field("_bounceCount", &ShakePositionTween::_bounceCount);
    type.Field("_randomness", &ShakePositionTween::_randomness);
}

void ShakePositionTween::Execute(bool) {
    if (!BeginExecution()) return;
    // The last setting is the fade-out, fixed to true here; ShakeRotationTween passes its _fadeOut
    // field in the same place.
    Track(Tween::ShakeLocalPosition(GetNode(), _strength, _duration, {_bounceCount, _randomness, false, true})
              .SetEase(_easeType));
}

}  // namespace Kestrel
