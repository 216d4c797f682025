#pragma once

// A button that closes the window shown.

#include "engine/data/TypeDescription.h"
#include "game/UserInterfaceManager/AbstractButton.h"

namespace Kestrel::UserInterfaceManager {

class WindowsController;

// A click closes the controller's current window and hides it.
class CloseWindowButton : public AbstractButton {
public:
    static void Describe(Engine::TypeDescription<CloseWindowButton>& type);

    void OnButtonClick() override;

private:
    WindowsController* controller = nullptr;
};

}  // namespace Kestrel::UserInterfaceManager
