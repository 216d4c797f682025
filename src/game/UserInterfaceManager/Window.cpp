#include "game/UserInterfaceManager/Window.h"

#include "engine/scene/SceneNode.h"

namespace Kestrel::UserInterfaceManager {

void Window::OnCreated() { anim = GetNode().GetComponent<IWindowAnimation>(); }

void Window::CloseWindow(std::function<void()> action) {
    // A hidden window has nothing to play, and its animation could not wait on
    // an inactive node: the switch would never complete.
    if (anim && GetNode().IsActiveInHierarchy()) {
        anim->CloseWindow(std::move(action));
        return;
    }
    if (action) action();
}

}  // namespace Kestrel::UserInterfaceManager
