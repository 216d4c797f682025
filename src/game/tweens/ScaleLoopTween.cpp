/*
 * Runs a looping scale tween on the component's own node, with the same goal for both directions.
 */
#include "game/tweens/ScaleLoopTween.h"

#include "tween/NodeTweens.h"

namespace Kestrel {

void ScaleLoopTween::Describe(Engine::TypeDescription<ScaleLoopTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_duration", &ScaleLoopTween::_duration);
    type.Field("_easeType", &ScaleLoopTween::_easeType);
    type.Field("_targetScale", &ScaleLoopTween::_targetScale);
    type.Field("_loopType", &ScaleLoopTween::_loopType);
    type.Field("_loopCount", &ScaleLoopTween::_loopCount);
}

void ScaleLoopTween::Execute(bool) {
    if (!BeginExecution()) return;
    // The scale before the run is not stored here, so Execute(false) heads for _targetScale too
    // and does not undo a forward run.
    Track(Tween::LocalScale(GetNode(), _targetScale, _duration).SetEase(_easeType).SetLoops(_loopCount, _loopType));
}

}  // namespace Kestrel
