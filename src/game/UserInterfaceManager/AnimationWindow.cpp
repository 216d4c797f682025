/*
 * Drives a window's opening and closing through one boolean of the node's animation controller.
 * OnEnabled opens the window; CloseWindow clears the boolean and hands the action to a routine
 * that waits closeAnimTime.
 */
#include "game/UserInterfaceManager/AnimationWindow.h"

#include "engine/scene/SceneNode.h"

namespace Kestrel::UserInterfaceManager {

void AnimationWindow::Describe(Engine::TypeDescription<AnimationWindow>& type) {
    type.Field("animOpenKey", &AnimationWindow::animOpenKey);
    type.Field("closeAnimTime", &AnimationWindow::closeAnimTime);
}

void AnimationWindow::OnCreated() { anim = GetNode().GetComponent<Engine::AnimationStateController>(); }

void AnimationWindow::OnEnabled() { OpenWindow(); }

void AnimationWindow::OpenWindow() {
    if (anim.IsAlive()) anim->SetBool(animOpenKey, true);
}

void AnimationWindow::CloseWindow(std::function<void()> action) {
    if (anim.IsAlive()) anim->SetBool(animOpenKey, false);
    // Started even without a controller, so the action still comes after the same wait.
    StartRoutine(CallAfterClosing(std::move(action)));
}

// The action is taken by value because the routine outlives the CloseWindow call that started it.
Engine::Routine AnimationWindow::CallAfterClosing(std::function<void()> action) {
    co_await Engine::WaitRealSeconds(closeAnimTime);
    if (action) action();
}

}  // namespace Kestrel::UserInterfaceManager
