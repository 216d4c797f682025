/*
 * Loops the target between two rotations given as Euler degrees. OnCreated converts both to
 * quaternions, and each Execute picks its start and end from those.
 */
#include "game/tweens/RotationLoopTween.h"

#include "tween/NodeTweens.h"

namespace Kestrel {

void RotationLoopTween::Describe(Engine::TypeDescription<RotationLoopTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &RotationLoopTween::_duration);
    type.Field("_easeType", &RotationLoopTween::_easeType);
    type.Field("_overrideRotationAtStart", &RotationLoopTween::_overrideRotationAtStart);
    type.Field("_startValue", &RotationLoopTween::_startValue);
    type.Field("_endValue", &RotationLoopTween::_endValue);
    type.Field("_loopType", &RotationLoopTween::_loopType);
    type.Field("_loopCount", &RotationLoopTween::_loopCount);
}

void RotationLoopTween::OnCreated() {
    if (_overrideRotationAtStart) Target().SetLocalRotation(Engine::Quat::FromEuler(_startValue));
    // Converted only here: a later change to _startValue or _endValue does not reach Execute.
    _start = Engine::Quat::FromEuler(_startValue);
    _end = Engine::Quat::FromEuler(_endValue);
}

void RotationLoopTween::Execute(bool straight) {
    if (!BeginExecution()) return;
    Engine::SceneNode& target = Target();
    // Execute(false) jumps to _end and turns towards _start; without the override the turn begins
    // at the target's present rotation.
    if (_overrideRotationAtStart) target.SetLocalRotation(straight ? _start : _end);
    _targetQuaternion = straight ? _end : _start;
    Track(Tween::LocalRotate(target, _targetQuaternion, _duration).SetEase(_easeType).SetLoops(_loopCount, _loopType));
}

}  // namespace Kestrel
