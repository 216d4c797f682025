#pragma once

// A button that switches the window controller to a given window.

#include "engine/data/TypeDescription.h"
#include "game/UserInterfaceManager/AbstractButton.h"

namespace Kestrel::UserInterfaceManager {

class WindowData;
class WindowsController;

// A click switches to `window`, hiding the current one when
// closeCurrentWindow is set; such a button then stays non-interactable until
// it is enabled again, so a second tap cannot start a second switch.
class OpenWindowButton : public AbstractButton {
public:
    static void Describe(Engine::TypeDescription<OpenWindowButton>& type);

    void OnButtonClick() override;

    // Setup from code.
    void Set(WindowData* data, bool closeCurrent, WindowsController* windows) {
        window = data;
        closeCurrentWindow = closeCurrent;
        controller = windows;
    }

protected:
    void OnEnabled() override;

private:
    WindowData* window = nullptr;
    bool closeCurrentWindow = false;
    WindowsController* controller = nullptr;
};

}  // namespace Kestrel::UserInterfaceManager
