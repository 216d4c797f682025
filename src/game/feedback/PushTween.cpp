/*
 * Punches the target's position by a strength looked up per side. SetSide chooses the strength and
 * Execute then uses it, so the side has to be set first.
 */
#include "game/feedback/PushTween.h"

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

void PushTween::Describe(Engine::TypeDescription<PushTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &PushTween::_duration);
    type.Field("_easeType", &PushTween::_easeType);
    type.Field("_vibrato", &PushTween::_vibrato);
    type.Field("_elasticity", &PushTween::_elasticity);
    type.Field("_sides", &PushTween::_sides);
}

void PushTween::OnCreated() { _pairsDic.Build(_sides, GetNode().GetPath()); }

void PushTween::SetSides(std::vector<SideStrenghtPair> sides) {
    _sides = std::move(sides);
    // The table is a separate lookup built from _sides, so it must be rebuilt whenever they
    // change.
    _pairsDic.Build(_sides, GetNode().GetPath());
}

bool PushTween::SetSide(MoveDirection side) {
    const auto strength = _pairsDic.Find(side);
    // An unknown side stores zero, so a following Execute does not punch with the previous side's
    // strength.
    _strength = strength.value_or(Engine::Vec3::Zero());
    return strength.has_value();
}

bool PushTween::SetSide(float forward) { return SetSide(forward > 0 ? MoveDirection::Down : MoveDirection::Up); }

PushTween& PushTween::SetDuration(float duration) {
    _duration = duration;
    return *this;
}

void PushTween::Execute(bool) {
    if (!BeginExecution()) return;
    Engine::SceneNode& target = Target();
    // Kept turned: executing again without a new side turns it once more.
    _strength = target.GetLocalRotation() * _strength;
    // With the target yawed by 180 degrees, an authored {0, 0, 0.1} arrives here as {0, 0, -0.1}.
    Track(Tween::PunchLocalPosition(target, _strength, _duration, {_vibrato, _elasticity, false}).SetEase(_easeType));
}

}  // namespace Kestrel
