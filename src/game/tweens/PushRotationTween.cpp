/*
 * Lists the settings of the rotation punch under their field names, naming TweenBase as the
 * described parent because OwnNodePunchTween has no description of its own.
 */
#include "game/tweens/PushRotationTween.h"

namespace Kestrel {

void PushRotationTween::Describe(Engine::TypeDescription<PushRotationTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &PushRotationTween::_duration);
    type.Field("_easeType", &PushRotationTween::_easeType);
    type.Field("_pushDelta", &PushRotationTween::_pushDelta);
    type.Field("_bounceCount", &PushRotationTween::_bounceCount);
    type.Field("_elasticity", &PushRotationTween::_elasticity);
}

}  // namespace Kestrel
