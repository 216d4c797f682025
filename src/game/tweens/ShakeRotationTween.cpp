/*
 * Chains single shakes into a counted series. Execute plays one shake, whose end calls ShakeEnded;
 * that either completes the component or starts ShakeAgainLater, which waits and calls Execute
 * again.
 */
#include "game/tweens/ShakeRotationTween.h"

#include <algorithm>

#include "tween/NodeTweens.h"

namespace Kestrel {

void ShakeRotationTween::Describe(Engine::TypeDescription<ShakeRotationTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &ShakeRotationTween::_duration);
    type.Field("_easeType", &ShakeRotationTween::_easeType);
    type.Field("_strength", &ShakeRotationTween::_strength);
    type.Field("_bounceCount", &ShakeRotationTween::_bounceCount);
    type.Field("_loopCount", &ShakeRotationTween::_loopCount);
    type.Field("_delayBetweenLoop", &ShakeRotationTween::_delayBetweenLoop);
    type.Field("_randomness", &ShakeRotationTween::_randomness);
    type.Field("_fadeOut", &ShakeRotationTween::_fadeOut);
}

void ShakeRotationTween::Execute(bool) {
    if (!BeginExecution()) return;
    Tween::TweenHandle shake =
        Tween::ShakeLocalRotation(GetNode(), _strength, _duration, {_bounceCount, _randomness, false, _fadeOut})
            .SetEase(_easeType);
    // Its end counts the shake instead of completing the component at once.
    if (_curTween.IsValid()) _curTween.Kill();
    _curTween = shake.OnComplete(CallbackTo(&ShakeRotationTween::ShakeEnded));
}

void ShakeRotationTween::ShakeEnded() {
    ++_currLoopCount;
    // Checked after the shake, so a _loopCount of 0 still plays one. With 3, the first two ends
    // leave the count at 1 and 2 and start a wait; the third makes it 3 and completes.
    if (_loopCount != -1 && _currLoopCount >= _loopCount) {
        OnCompleted();
        return;
    }
    // On an inactive node the series ends here without OnCompleted, and the count keeps its value
    // for the next Execute.
    if (GetNode().IsActiveInHierarchy()) StartRoutine(ShakeAgainLater());
}

Engine::Routine ShakeRotationTween::ShakeAgainLater() {
    // A negative delay counts as zero.
    co_await Engine::WaitSeconds(std::max(_delayBetweenLoop, 0.0f));
    Execute(true);
}

}  // namespace Kestrel
