/*
 * Punches the target's local rotation by a strength looked up per side. The rows in _sides are
 * turned into the _pairsDic map at creation or in SetSides; SetSide picks the current strength
 * from it, and Execute plays whatever was picked last. So a caller chooses the side first and then
 * executes.
 */
#include "game/feedback/ShakeSidesTween.h"

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

void ShakeSidesTween::Describe(Engine::TypeDescription<ShakeSidesTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &ShakeSidesTween::_duration);
    type.Field("_easeType", &ShakeSidesTween::_easeType);
    type.Field("_vibrato", &ShakeSidesTween::_vibrato);
    type.Field("_elasticity", &ShakeSidesTween::_elasticity);
    type.Field("_sides", &ShakeSidesTween::_sides);
    type.Operation("ShakeRight", &ShakeSidesTween::ShakeRight);
    type.Operation("ShakeLeft", &ShakeSidesTween::ShakeLeft);
}

void ShakeSidesTween::OnCreated() { _pairsDic.Build(_sides, GetNode().GetPath()); }

void ShakeSidesTween::SetSides(std::vector<SideStrenghtPair> sides) {
    _sides = std::move(sides);
    _pairsDic.Build(_sides, GetNode().GetPath());
}

bool ShakeSidesTween::SetSide(MoveDirection side) {
    const auto strength = _pairsDic.Find(side);
    // A miss overwrites the old strength with zero, so the punch of an earlier side is not
    // replayed.
    _strength = strength.value_or(Engine::Vec3::Zero());
    return strength.has_value();
}

void ShakeSidesTween::ShakeRight() {
    SetSide(MoveDirection::Left);
    Execute(true);
}

void ShakeSidesTween::ShakeLeft() {
    SetSide(MoveDirection::Right);
    Execute(true);
}

void ShakeSidesTween::Execute(bool) {
    if (!BeginExecution()) return;
    Engine::SceneNode& target = Target();
    target.SetLocalRotation(Engine::Quat::Identity());
    Track(Tween::PunchLocalRotation(target, _strength, _duration, {_vibrato, _elasticity, false}).SetEase(_easeType));
}

void ShakeSidesTween::OnCompleted() {
    _curTween.Reset();
    Target().SetLocalRotation(Engine::Quat::Identity());
    // Comes last because the base raises OnComplete: listeners then find the rotation already
    // reset.
    TweenBase::OnCompleted();
}

}  // namespace Kestrel
