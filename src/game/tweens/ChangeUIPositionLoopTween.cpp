/*
 * Loops a rectangle's anchored position endlessly towards one of two points. OnCreated caches the
 * rectangle and OnFirstFrame may place it. Execute relies on the cached handle, so a run asked for
 * before creation does nothing.
 */
#include "game/tweens/ChangeUIPositionLoopTween.h"

#include "tween/UiTweens.h"

namespace Kestrel {

void ChangeUIPositionLoopTween::Describe(Engine::TypeDescription<ChangeUIPositionLoopTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_overridePositionAtStart", &ChangeUIPositionLoopTween::_overridePositionAtStart);
    type.Field("_startPosition", &ChangeUIPositionLoopTween::_startPosition);
    type.Field("_endPosition", &ChangeUIPositionLoopTween::_endPosition);
    type.Field("_loopType", &ChangeUIPositionLoopTween::_loopType);
    type.Field("_duration", &ChangeUIPositionLoopTween::_duration);
    type.Field("_easeType", &ChangeUIPositionLoopTween::_easeType);
}

void ChangeUIPositionLoopTween::OnCreated() { _rect = Target().GetComponent<Engine::RectTransform>(); }

void ChangeUIPositionLoopTween::OnFirstFrame() {
    // The liveness test covers a target that has no rectangle as well as a rectangle destroyed
    // since creation.
    if (_overridePositionAtStart && _rect.IsAlive()) _rect->anchoredPosition = _startPosition;
}

void ChangeUIPositionLoopTween::Execute(bool straight) {
    Engine::RectTransform* rect = _rect.Get();
    if (!rect) return;
    if (!BeginExecution()) return;
    // The loop starts from wherever the rectangle is now; the position override is not applied
    // again here.
    Track(Tween::AnchorPosition(*rect, straight ? _endPosition : _startPosition, _duration)
              .SetEase(_easeType)
              .SetLoops(-1, _loopType));
}

}  // namespace Kestrel
