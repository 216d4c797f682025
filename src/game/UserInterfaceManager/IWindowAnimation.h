#pragma once

// What a window's opening and closing animation offers its window.

#include <functional>

namespace Kestrel::UserInterfaceManager {

class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;

    virtual void OpenWindow() = 0;
    // Plays the closing animation, then calls action (when set) once it has finished.
    virtual void CloseWindow(std::function<void()> action) = 0;
};

}  // namespace Kestrel::UserInterfaceManager
