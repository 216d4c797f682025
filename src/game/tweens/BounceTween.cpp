/*
 * Plays a one-shot shake of the node's scale and keeps its handle in _curTween, so that the next
 * Bounce can undo it first.
 */
#include "game/tweens/BounceTween.h"

#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

void BounceTween::Describe(Engine::TypeDescription<BounceTween>& type) {
    type.Field("_bounceDuration", &BounceTween::_bounceDuration);
    type.Field("_strength", &BounceTween::_strength);
    type.Field("_bounceCount", &BounceTween::_bounceCount);
    type.Field("_bounceRandom", &BounceTween::_bounceRandom);
    type.Field("_easing", &BounceTween::_easing);
    type.Operation("Bounce", &BounceTween::Bounce);
}

void BounceTween::Bounce() {
    if (_curTween.IsValid()) {
        // Rewinding has to come before killing, while the tween can still restore the scale;
        // otherwise a shake cut off at scale 1.05 would leave 1.05 as the base of the next one.
        _curTween.Rewind();
        _curTween.Kill();  // rewound for good: it is never resumed
    }
    const Engine::Vec3 strength{_strength, _strength, _strength};
    _curTween = Tween::ShakeLocalScale(GetNode(), strength, _bounceDuration, {_bounceCount, _bounceRandom, false, true})
                    .SetEase(_easing);
}

}  // namespace Kestrel
