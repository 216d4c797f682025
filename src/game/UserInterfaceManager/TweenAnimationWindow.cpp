/*
 * Opens and closes a window by running its tweens in list order, Execute(true) to open and
 * Execute(false) to close. CloseWindow starts the backward runs first; a routine then waits for
 * AllCompleted and calls the action.
 */
#include "game/UserInterfaceManager/TweenAnimationWindow.h"

#include "game/feedback/TweenBase.h"

namespace Kestrel::UserInterfaceManager {

void TweenAnimationWindow::Describe(Engine::TypeDescription<TweenAnimationWindow>& type) {
    type.Field("tweens", &TweenAnimationWindow::tweens);
}

void TweenAnimationWindow::OnEnabled() { OpenWindow(); }

void TweenAnimationWindow::OpenWindow() {
    for (const auto& tween : tweens)
        if (TweenBase* component = tween.Get()) component->Execute(true);
}

void TweenAnimationWindow::CloseWindow(std::function<void()> action) {
    for (const auto& tween : tweens)
        if (TweenBase* component = tween.Get()) component->Execute(false);
    StartRoutine(CallWhenCompleted(std::move(action)));
}

// A tween whose handle is empty counts as completed, so a destroyed one cannot hold up the
// closing.
bool TweenAnimationWindow::AllCompleted() const {
    for (const auto& tween : tweens)
        if (const TweenBase* component = tween.Get(); component && !component->IsCompleted()) return false;
    return true;
}

Engine::Routine TweenAnimationWindow::CallWhenCompleted(std::function<void()> action) {
    if (!AllCompleted()) co_await Engine::WaitUntil([this] { return AllCompleted(); });
    if (action) action();
}

}  // namespace Kestrel::UserInterfaceManager
