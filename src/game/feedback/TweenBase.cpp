/*
 * Runs the shared life cycle of a tween component. A derived Execute calls BeginExecution, which
 * refuses or rewinds the old tween, then hands its new one to Track; when that completes,
 * OnCompleted returns the component to idle.
 */
#include "game/feedback/TweenBase.h"

#include "engine/scene/SceneNode.h"

namespace Kestrel {

void TweenBase::Describe(Engine::TypeDescription<TweenBase>& type) {
    type.Field("_canBeInterrupted", &TweenBase::_canBeInterrupted);
    type.Field("_executeOnEnable", &TweenBase::_executeOnEnable);
    type.Field("OnStart", &TweenBase::OnStart);
    type.Field("OnComplete", &TweenBase::OnComplete);
    type.Field("_target", &TweenBase::_target);
    type.Operation("MenuExecute", &TweenBase::MenuExecute);
    type.Operation("Stop", &TweenBase::Stop);
    type.Operation("Pause", &TweenBase::Pause);
}

void TweenBase::Execute(bool) { BeginExecution(); }

bool TweenBase::BeginExecution() {
    // A killed tween (its target was destroyed) will never finish: it does
    // not hold the component up.
    const bool unfinished = _curTween.IsAlive() && !_curTween.IsComplete();
    // A paused tween counts as unfinished too, so it blocks a new start when _canBeInterrupted is
    // off.
    if (unfinished && !_canBeInterrupted) return false;
    Stop();
    _isCompleted = false;
    OnStart.Raise();
    return true;
}

void TweenBase::Stop() {
    if (_curTween.IsValid()) _curTween.Rewind();
}

void TweenBase::Pause() {
    if (_curTween.IsValid()) _curTween.Pause();
}

void TweenBase::OnCompleted() {
    // The handle and the flag are settled before the event, so a listener may call Execute at once
    // without its new state being overwritten.
    _curTween.Reset();
    _isCompleted = true;
    OnComplete.Raise();
}

void TweenBase::Track(Tween::TweenHandle tween) {
    // The comparison keeps a tween that is tracked again from being killed.
    if (_curTween.IsValid() && !(_curTween == tween)) _curTween.Kill();
    tween.OnComplete(CallbackTo(&TweenBase::OnCompleted));
    _curTween = std::move(tween);
}

Engine::SceneNode& TweenBase::Target() {
    if (!_target.IsAlive()) _target = &GetNode();
    return *_target.Get();
}

void TweenBase::OnEnabled() {
    if (_executeOnEnable) Execute(true);
}

}  // namespace Kestrel
