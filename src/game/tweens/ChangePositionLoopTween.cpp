/*
 * Starts an endless move of the node's local position; BeginExecution may refuse the run, and
 * Track hands the new tween to the base class.
 */
#include "game/tweens/ChangePositionLoopTween.h"

#include "tween/NodeTweens.h"

namespace Kestrel {

void ChangePositionLoopTween::Describe(Engine::TypeDescription<ChangePositionLoopTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_targetPosition", &ChangePositionLoopTween::_targetPosition);
    type.Field("_loopType", &ChangePositionLoopTween::_loopType);
    type.Field("_duration", &ChangePositionLoopTween::_duration);
    type.Field("_easeType", &ChangePositionLoopTween::_easeType);
}

void ChangePositionLoopTween::Execute(bool) {
    if (!BeginExecution()) return;
    // A count of -1 loops without end; the direction argument is ignored, so both directions start
    // the same move.
    Track(Tween::LocalMove(GetNode(), _targetPosition, _duration).SetEase(_easeType).SetLoops(-1, _loopType));
}

}  // namespace Kestrel
