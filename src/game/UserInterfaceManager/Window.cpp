#include "game/UserInterfaceManager/Window.h"

#include "engine/scene/SceneNode.h"

namespace Kestrel::UserInterfaceManager {

void Window::OnCreated() { anim = GetNode().GetComponent<IWindowAnimation>(); }

void Window::CloseWindow(std::function<void()> action) {
    if (anim) {
        anim->CloseWindow(std::move(action));
        return;
    }
    if (action) action();
}

}  // namespace Kestrel::UserInterfaceManager
