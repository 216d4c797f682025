/*
 * Rolls the target out and back in step with a DriftTween. Each turn event copies the drift's
 * duration, picks a side's strength and starts the roll. Completion sets the body level again.
 */
#include "game/feedback/RotateSidesTween.h"

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "game/feedback/DriftTween.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

void RotateSidesTween::Describe(Engine::TypeDescription<RotateSidesTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_rotation", &RotateSidesTween::_rotation);
    type.Field("_duration", &RotateSidesTween::_duration);
    type.Field("_easeType", &RotateSidesTween::_easeType);
    type.Field("_sides", &RotateSidesTween::_sides);
}

void RotateSidesTween::OnCreated() { _pairsDic.Build(_sides, GetNode().GetPath()); }

void RotateSidesTween::OnFirstFrame() {
    if (!_rotation.IsAlive()) return;
    _rotation->onTurn.Subscribe(this, &RotateSidesTween::HandleTurn);
    _subscribed = true;
}

void RotateSidesTween::OnDestroyed() {
    // Unsubscribes only from a drift that was subscribed to and still lives.
    if (_subscribed && _rotation.IsAlive()) _rotation->onTurn.Unsubscribe(this, &RotateSidesTween::HandleTurn);
    _subscribed = false;
}

void RotateSidesTween::SetSides(std::vector<SideStrenghtPair> sides) {
    _sides = std::move(sides);
    _pairsDic.Build(_sides, GetNode().GetPath());
}

void RotateSidesTween::SetRotation(DriftTween* rotation) { _rotation = rotation; }

bool RotateSidesTween::SetSide(MoveDirection side) {
    const auto strength = _pairsDic.Find(side);
    // A side without a row gives a zero strength, so the body stays level.
    _strength = strength.value_or(Engine::Vec3::Zero());
    return strength.has_value();
}

void RotateSidesTween::HandleTurn(float turnAngle) {
    // Taken over at each turn, replacing a duration from scene data or SetDuration.
    if (_rotation.IsAlive()) _duration = _rotation->Duration();
    // With the default sides, a turn of 90 picks Right and rolls to {0, 0, -4}.
    SetSide(turnAngle > 0 ? MoveDirection::Right : MoveDirection::Left);
    Execute(true);
}

void RotateSidesTween::Execute(bool) {
    if (!BeginExecution()) return;
    Engine::SceneNode& target = Target();
    // Starts from level, so a roll cut short by a new one leaves no tilt behind.
    target.SetLocalRotation(Engine::Quat::Identity());
    Track(Tween::LocalRotate(target, _strength, _duration).SetEase(_easeType));
}

void RotateSidesTween::OnCompleted() {
    _curTween.Reset();
    // Forced level even if the easing curve does not end at 0.
    Target().SetLocalRotation(Engine::Quat::Identity());
    TweenBase::OnCompleted();
}

}  // namespace Kestrel
