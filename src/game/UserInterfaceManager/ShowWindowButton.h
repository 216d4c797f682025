#pragma once

// A button on a controller's own canvas that shows one of its windows.

#include "engine/data/TypeDescription.h"
#include "game/UserInterfaceManager/AbstractButton.h"

namespace Kestrel::UserInterfaceManager {

class WindowData;

// Like OpenWindowButton without hiding the window shown, for a button that
// lives on the canvas a WindowsController makes: that canvas is made while
// the controller is created, before the controller is registered, so the
// button finds its controller above it at the click instead of being handed it.
class ShowWindowButton : public AbstractButton {
public:
    static void Describe(Engine::TypeDescription<ShowWindowButton>& type);

    void OnButtonClick() override;

private:
    WindowData* window = nullptr;
};

}  // namespace Kestrel::UserInterfaceManager
