/*
 * Shows the button's window through the nearest controller found by walking up the scene tree.
 */
#include "game/UserInterfaceManager/ShowWindowButton.h"

#include "engine/scene/SceneNode.h"
#include "game/UserInterfaceManager/WindowData.h"
#include "game/UserInterfaceManager/WindowsController.h"

namespace Kestrel::UserInterfaceManager {

void ShowWindowButton::Describe(Engine::TypeDescription<ShowWindowButton>& type) {
    type.Inherits<AbstractButton>();
    type.Field("window", &ShowWindowButton::window);
}

void ShowWindowButton::OnButtonClick() {
    if (!window) return;
    // The walk starts at the button's own node; if it passes the root without finding a
    // controller, nothing happens.
    for (const Engine::SceneNode* node = &GetNode(); node; node = node->GetParent())
        if (auto* controller = node->GetComponent<WindowsController>()) return controller->SetWindow(*window, false);
}

}  // namespace Kestrel::UserInterfaceManager
