/*
 * Moves the component's own node to a stored point over a set duration, in local space unless
 * doLocalMove is off. The two setters return the tween so that a caller can chain them with
 * Execute. They must come first, because Execute reads the values when it builds the tween.
 */
#include "game/exits/MovePositionTween.h"

#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

void MovePositionTween::Describe(Engine::TypeDescription<MovePositionTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &MovePositionTween::_duration);
    type.Field("_easeType", &MovePositionTween::_easeType);
    type.Field("_targetPoint", &MovePositionTween::_targetPoint);
    type.Field("doLocalMove", &MovePositionTween::doLocalMove);
}

MovePositionTween& MovePositionTween::SetTarget(Engine::Vec3 target) {
    _targetPoint = target;
    return *this;
}

MovePositionTween& MovePositionTween::SetDuration(float duration) {
    _duration = duration;
    return *this;
}

void MovePositionTween::Execute(bool) {
    // When the base declines the start, no tween is built.
    if (!BeginExecution()) return;
    Engine::SceneNode& node = GetNode();
    Tween::TweenHandle tween = doLocalMove ? Tween::LocalMove(node, _targetPoint, _duration)
                                           : Tween::Move(node, _targetPoint, _duration);
    Track(tween.SetEase(_easeType));
}

}  // namespace Kestrel
