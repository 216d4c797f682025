/*
 * Turns a node about the up axis while swinging its position around its parent's origin. Turn
 * computes the end pose, raises onTurn and runs the rotation and the x and z moves as one joined
 * sequence; FinishTurn then sets the exact end pose and reports completion. A request during a
 * running turn is dropped unless interruption is allowed, in which case the old turn is rewound
 * first.
 */
#include "game/feedback/DriftTween.h"

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"
#include "tween/TweenSystem.h"

namespace Kestrel {

using Engine::Quat;
using Engine::Vec3;

void DriftTween::Describe(Engine::TypeDescription<DriftTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_bugRotatableTile", &DriftTween::_bugRotatableTile);
    type.Field("_duration", &DriftTween::_duration);
    type.Field("_moveCurve", &DriftTween::_moveCurve);
    type.Field("_rotateType", &DriftTween::_rotateType);
    type.Operation("TurnRight", &DriftTween::TurnRight);
    type.Operation("TurnLeft", &DriftTween::TurnLeft);
}

bool DriftTween::IsTurning() const {
    // A turn whose target was destroyed was killed and will never finish;
    // it must not block later turns.
    return _sequence.IsAlive() && !_sequence.IsComplete();
}

void DriftTween::Execute(bool straight) { Turn(straight ? 90.0f : -90.0f); }

void DriftTween::Turn(float turnAngle) {
    if (IsTurning() && !_canBeInterrupted) return;
    if (_sequence.IsValid()) {
        // Back to where the running turn began; its completion never runs.
        _sequence.Rewind();
        _sequence.Kill();
    }
    Engine::SceneNode& target = Target();
    const Quat turn = Quat::AngleAxis(turnAngle, Vec3::Up());
    // For a turn of 90, a yaw of 30 ends at 120 and a local position of (0, 5, 2) ends at (2, 5,
    // 0).
    const Vec3 endEuler = target.GetLocalEulerAngles() + Vec3{0, turnAngle, 0};
    const Vec3 endPosition = turn * target.GetLocalPosition();
    _sequence = Tween::TweenSystem::Of(target.Loop()).Sequence();
    onTurn(turnAngle);
    _sequence.Append(Tween::LocalRotate(target, endEuler, _duration).SetEase(_rotateType))
        .Join(Tween::LocalMoveX(target, endPosition.x, _duration).SetEase(_moveCurve))
        .Join(Tween::LocalMoveZ(target, endPosition.z, _duration).SetEase(_moveCurve))
        .SetTarget(&target)
        .OnComplete([self = Engine::Handle<DriftTween>(this), endEuler, endPosition] {
            if (DriftTween* drift = self.Get()) drift->FinishTurn(endEuler, endPosition);
        });
}

void DriftTween::FinishTurn(const Vec3& endEuler, const Vec3& endPosition) {
    Engine::SceneNode& target = Target();
    target.SetLocalEulerAngles(endEuler);
    if (Engine::SceneNode* bug = _bugRotatableTile.Get()) bug->SetLocalRotation(Quat::Identity());
    // Height is read now rather than taken from the start, because the turn does not animate y.
    target.SetLocalPosition({endPosition.x, target.GetLocalPosition().y, endPosition.z});
    // Cleared before completion is raised, so that a listener starting another turn does not
    // rewind this one.
    _sequence.Reset();
    OnCompleted();
}

}  // namespace Kestrel
