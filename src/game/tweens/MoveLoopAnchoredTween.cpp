/*
 * Slides the target's RectTransform between two anchored points and repeats only the forward run.
 * Enabling places the rectangle at startPosition when the override is on. Execute then jumps to
 * the run's own start through ResetPosition, builds the tween and hands it to Track.
 */
#include "game/tweens/MoveLoopAnchoredTween.h"

#include "tween/UiTweens.h"

namespace Kestrel {

void MoveLoopAnchoredTween::Describe(Engine::TypeDescription<MoveLoopAnchoredTween>& type) {
    type.Inherits<TweenBase>();
    type.Field("startPosition", &MoveLoopAnchoredTween::startPosition);
    type.Field("endPosition", &MoveLoopAnchoredTween::endPosition);
    type.Field("_duration", &MoveLoopAnchoredTween::_duration);
    type.Field("_easeType", &MoveLoopAnchoredTween::_easeType);
    type.Field("overridePositionAtStart", &MoveLoopAnchoredTween::overridePositionAtStart);
    type.Field("loopType", &MoveLoopAnchoredTween::loopType);
    type.Field("loopCount", &MoveLoopAnchoredTween::loopCount);
}

void MoveLoopAnchoredTween::OnEnabled() {
    TweenBase::OnEnabled();
    if (Engine::RectTransform* rect = Rect(); rect && overridePositionAtStart) rect->anchoredPosition = startPosition;
}

void MoveLoopAnchoredTween::ResetPosition(bool straight) {
    if (Engine::RectTransform* rect = Rect()) rect->anchoredPosition = straight ? startPosition : endPosition;
}

void MoveLoopAnchoredTween::Execute(bool straight) {
    // Looked up before BeginExecution, so a target without a rectangle never begins a run.
    Engine::RectTransform* rect = Rect();
    if (!rect) return;
    if (!BeginExecution()) return;
    // With the override, Execute(false) first puts the rectangle at endPosition, then tweens it to
    // startPosition; without it, the slide leaves from wherever the rectangle is.
    if (overridePositionAtStart) ResetPosition(straight);
    Tween::TweenHandle tween =
        Tween::AnchorPosition(*rect, straight ? endPosition : startPosition, _duration).SetEase(_easeType);
    if (straight) tween.SetLoops(loopCount, loopType);
    Track(tween);
}

}  // namespace Kestrel
