/*
 * Passes a click to the injected controller, which closes its current window and hides it; without
 * a controller the click does nothing.
 */
#include "game/UserInterfaceManager/CloseWindowButton.h"

#include "game/UserInterfaceManager/WindowsController.h"

namespace Kestrel::UserInterfaceManager {

void CloseWindowButton::Describe(Engine::TypeDescription<CloseWindowButton>& type) {
    type.Inherits<AbstractButton>();
    type.Inject(&CloseWindowButton::controller);
}

void CloseWindowButton::OnButtonClick() {
    if (controller) controller->CloseCurrentWindow(true);
}

}  // namespace Kestrel::UserInterfaceManager
