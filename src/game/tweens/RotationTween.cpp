/*
 * Turns the target once per Execute, towards one of two quaternions that TakeRotations derives
 * from the Euler fields. They are taken at creation and again at the first frame, and Execute uses
 * whichever were taken last.
 */
#include "game/tweens/RotationTween.h"

#include "tween/NodeTweens.h"

namespace Kestrel {

void RotationTween::Describe(Engine::TypeDescription<RotationTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &RotationTween::_duration);
    type.Field("_easeType", &RotationTween::_easeType);
    type.Field("_overrideAtStart", &RotationTween::_overrideAtStart);
    type.Field("_startValue", &RotationTween::_startValue);
    type.Field("_targetValue", &RotationTween::_targetValue);
}

void RotationTween::TakeRotations() {
    _start = Engine::Quat::FromEuler(_startValue);
    _end = Engine::Quat::FromEuler(_targetValue);
}

// Taken at creation too: a component that plays when enabled executes before its first frame.
void RotationTween::OnCreated() { TakeRotations(); }

void RotationTween::OnFirstFrame() {
    // Taken again so that Euler values changed between creation and the first frame still count;
    // changes after this point do not reach Execute.
    TakeRotations();
    if (_overrideAtStart) Target().SetLocalRotation(_start);
}

void RotationTween::Execute(bool straight) {
    if (!BeginExecution()) return;
    _targetQuaternion = straight ? _end : _start;
    Track(Tween::LocalRotate(Target(), _targetQuaternion, _duration).SetEase(_easeType));
}

}  // namespace Kestrel
