/*
 * Plays one scale punch per Execute, the same way for both directions, and leaves its tracking to
 * the base.
 */
#include "game/tweens/PushScaleTween.h"

#include "tween/NodeTweens.h"

namespace Kestrel {

void PushScaleTween::Describe(Engine::TypeDescription<PushScaleTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &PushScaleTween::_duration);
    type.Field("_easeType", &PushScaleTween::_easeType);
    type.Field("_scaleChange", &PushScaleTween::_scaleChange);
    type.Field("_bounceCount", &PushScaleTween::_bounceCount);
    type.Field("_elasticity", &PushScaleTween::_elasticity);
}

void PushScaleTween::Execute(bool) {
    if (!BeginExecution()) return;
    // Acts on Target(), where OwnNodePunchTween uses GetNode(), so the node that pops can differ
    // from the component's own.
    Track(Tween::PunchLocalScale(Target(), _scaleChange, _duration, {_bounceCount, _elasticity, false})
              .SetEase(_easeType));
}

}  // namespace Kestrel
