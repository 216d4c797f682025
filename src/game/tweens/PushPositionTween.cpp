/*
 * Binds the five punch settings that PushPositionTween inherits from OwnNodePunchTween to their
 * field names; the punch itself runs in that template's Execute.
 */
#include "game/tweens/PushPositionTween.h"

namespace Kestrel {

void PushPositionTween::Describe(Engine::TypeDescription<PushPositionTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &PushPositionTween::_duration);
    type.Field("_easeType", &PushPositionTween::_easeType);
    type.Field("_pushDelta", &PushPositionTween::_pushDelta);
    type.Field("_bounceCount", &PushPositionTween::_bounceCount);
    type.Field("_elasticity", &PushPositionTween::_elasticity);
}

}  // namespace Kestrel
