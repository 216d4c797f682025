/*
 * Repeats a pause and a rotation punch through a sequence that this component owns, apart from the
 * base's tween. Execute clears away the old sequence before building a new one, and Stop rewinds
 * both the base's tween and the sequence.
 */
#include "game/tweens/ShakeRotationEffect.h"

#include "tween/NodeTweens.h"
#include "tween/TweenSystem.h"

namespace Kestrel {

void ShakeRotationEffect::Describe(Engine::TypeDescription<ShakeRotationEffect>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &ShakeRotationEffect::_duration);
    type.Field("_easeType", &ShakeRotationEffect::_easeType);
    type.Field("_delay", &ShakeRotationEffect::_delay);
    type.Field("_strength", &ShakeRotationEffect::_strength);
    type.Field("_vibrato", &ShakeRotationEffect::_vibrato);
    type.Field("_elasticity", &ShakeRotationEffect::_elasticity);
    type.Field("_playOnEnable", &ShakeRotationEffect::_playOnEnable);
}

void ShakeRotationEffect::Execute(bool) {
    if (_tweenSequence.IsValid()) {
        if (_tweenSequence.IsPlaying() && !_canBeInterrupted) return;
        // Rewinding first takes the node back to its rotation before the punch; killed in
        // mid-swing, it would stay tilted and the new punch would start from there.
        _tweenSequence.Rewind();
        _tweenSequence.Kill();  // rewound for good: it is never resumed
    }
    Engine::SceneNode& node = GetNode();
    Tween::TweenHandle punch =
        Tween::PunchLocalRotation(node, _strength, _duration, {_vibrato, _elasticity, false}).SetEase(_easeType);
    _tweenSequence = Tween::TweenSystem::Of(Loop()).Sequence();
    // The pause is inside the loop, so it comes before each punch: with _delay 2 and _duration
    // 0.5, punches start at 2, 4.5 and 7 seconds.
    _tweenSequence.AppendInterval(_delay)
        .Append(punch)
        .SetLoops(-1)
        .SetTarget(&node)
        .OnComplete(CallbackTo(&ShakeRotationEffect::OnCompleted));
}

void ShakeRotationEffect::Stop() {
    TweenBase::Stop();
    if (_tweenSequence.IsValid()) _tweenSequence.Rewind();
}

}  // namespace Kestrel
