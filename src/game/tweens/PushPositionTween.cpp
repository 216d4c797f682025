#include "game/tweens/PushPositionTween.h"

#include "tween/NodeTweens.h"

namespace Kestrel {

void PushPositionTween::Describe(Engine::TypeDescription<PushPositionTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &PushPositionTween::_duration);
    type.Field("_easeType", &PushPositionTween::_easeType);
    type.Field("_pushDelta", &PushPositionTween::_pushDelta);
    type.Field("_bounceCount", &PushPositionTween::_bounceCount);
    type.Field("_elasticity", &PushPositionTween::_elasticity);
}

void PushPositionTween::Execute(bool) {
    if (!BeginExecution()) return;
    Track(Tween::PunchLocalPosition(GetNode(), _pushDelta, _duration, {_bounceCount, _elasticity, false})
              .SetEase(_easeType));
}

}  // namespace Kestrel
