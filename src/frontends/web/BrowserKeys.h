#pragma once

// The keyboard of a desktop browser, as the desktop window reads it: arrow
// keys and W A S D swipe (a drag through the touch input, from the screen's
// centre), `r` and `n` tap the restart and skip buttons, `h` asks for a hint.
// Keys held down repeat nothing, and keys with Ctrl, Alt or Meta are left to
// the browser.

#include <functional>
#include <string_view>

#include "game/board/MoveDirection.h"

namespace Kestrel::Frontends {

class BrowserKeys {
public:
    enum class Action { None, Swipe, Restart, Skip, Hint, Undo };
    struct Command {
        Action action = Action::None;
        MoveDirection direction = MoveDirection::None;
    };

    // The command of a key by its DOM name (KeyboardEvent.key).
    static Command CommandFor(std::string_view key);

    BrowserKeys();
    ~BrowserKeys();
    BrowserKeys(const BrowserKeys&) = delete;
    BrowserKeys& operator=(const BrowserKeys&) = delete;

    std::function<void(const Command&)> onCommand = [](const Command&) {};
    // Any key press (browsers let a page start its sound from one).
    std::function<void()> onKeyPressed = [] {};
};

}  // namespace Kestrel::Frontends
