/*
 * Passes a click on to the WindowsController and uses the button's interactable state as a latch:
 * OnButtonClick turns it off before a closing switch, and OnEnabled turns it on again.
 */
#include "game/UserInterfaceManager/OpenWindowButton.h"

#include "game/UserInterfaceManager/WindowData.h"
#include "game/UserInterfaceManager/WindowsController.h"

namespace Kestrel::UserInterfaceManager {

void OpenWindowButton::Describe(Engine::TypeDescription<OpenWindowButton>& type) {
    type.Inherits<AbstractButton>();
    type.Field("window", &OpenWindowButton::window);
    type.Field("closeCurrentWindow", &OpenWindowButton::closeCurrentWindow);
    type.Inject(&OpenWindowButton::controller);
}

void OpenWindowButton::OnEnabled() {
    // The base subscribes the click; without this call OnButtonClick would not run on a click.
    AbstractButton::OnEnabled();
    if (btn.IsAlive()) btn->SetInteractable(true);
}

void OpenWindowButton::OnButtonClick() {
    if (closeCurrentWindow && btn.IsAlive()) btn->SetInteractable(false);
    if (controller && window) controller->SetWindow(*window, closeCurrentWindow);
}

}  // namespace Kestrel::UserInterfaceManager
