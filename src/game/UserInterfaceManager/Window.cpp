#include "game/UserInterfaceManager/Window.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::UserInterfaceManager {

void Window::OnCreated() { anim = GetNode().GetComponent<IWindowAnimation>(); }

void Window::OnDisabled() {
    _closing = false;
    _afterClosing.clear();
}

void Window::CloseWindow(std::function<void()> action) {
    // Playing the animation again would start the close over, and the first
    // close's action would then act long after the window it closed was gone.
    if (_closing) {
        if (action) _afterClosing.push_back(std::move(action));
        return;
    }
    // A hidden window has nothing to play, and its animation could not wait on
    // an inactive node: the switch would never complete.
    if (anim && GetNode().IsActiveInHierarchy()) {
        _closing = true;
        if (action) _afterClosing.push_back(std::move(action));
        auto self = Engine::Handle<Window>(this);
        anim->CloseWindow([self] {
            if (Window* window = self.Get()) window->FinishClosing();
        });
        return;
    }
    if (action) action();
}

void Window::FinishClosing() {
    if (!_closing) return;
    _closing = false;
    // An action may hide this window, which forgets what is still waiting.
    std::vector<std::function<void()>> actions = std::move(_afterClosing);
    _afterClosing.clear();
    for (auto& action : actions) action();
}

}  // namespace Kestrel::UserInterfaceManager
