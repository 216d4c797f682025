/*
 * Slides a rectangle's anchored position once between two points. Execute checks for a rectangle,
 * asks BeginExecution, optionally resets the position and hands the tween to Track. OnCreated
 * applies the same override, so the rectangle waits at _startPosition before its first run.
 */
#include "game/tweens/MoveAnchoredTween.h"

#include "tween/UiTweens.h"

namespace Kestrel {

void MoveAnchoredTween::Describe(Engine::TypeDescription<MoveAnchoredTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("_overridePositionAtStart", &MoveAnchoredTween::_overridePositionAtStart);
    type.Field("_startPosition", &MoveAnchoredTween::_startPosition);
    type.Field("_endPosition", &MoveAnchoredTween::_endPosition);
    type.Field("_duration", &MoveAnchoredTween::_duration);
    type.Field("_easeType", &MoveAnchoredTween::_easeType);
}

void MoveAnchoredTween::OnCreated() {
    if (Engine::RectTransform* rect = Rect(); rect && _overridePositionAtStart) rect->anchoredPosition = _startPosition;
}

void MoveAnchoredTween::ResetPosition(bool straight) {
    // Picks the beginning of the given direction: with points at 0 and 100, forwards resets to 0
    // and backwards to 100.
    if (Engine::RectTransform* rect = Rect()) rect->anchoredPosition = straight ? _startPosition : _endPosition;
}

void MoveAnchoredTween::Execute(bool straight) {
    Engine::RectTransform* rect = Rect();
    if (!rect) return;
    if (!BeginExecution()) return;
    // Done after BeginExecution, so a refused run does not move the rectangle.
    if (_overridePositionAtStart) ResetPosition(straight);
    Track(Tween::AnchorPosition(*rect, straight ? _endPosition : _startPosition, _duration).SetEase(_easeType));
}

}  // namespace Kestrel
