#pragma once

// What each key does in the terminal front-end.

#include "game/board/MoveDirection.h"

namespace Kestrel::Frontends {

enum class KeyAction { None, Swipe, Restart, NextLevel, Hint, Quit, Resize, Tap, CloseWindow };

struct KeyCommand {
    KeyAction action = KeyAction::None;
    MoveDirection direction = MoveDirection::None;  // for Swipe
    const char* button = nullptr;                   // for Tap: the button's node name
};

// The buttons that close the game's windows; `x` taps whichever is shown.
inline constexpr const char* kCloseButtons[] = {"CloseLevelSelect", "CloseSettings", "CloseEnding"};

// Arrow keys and W A S D swipe; r restarts, n skips to the next level, h asks
// for a hint, q quits; l opens the level select and o the settings, and in
// the level select 1 to 9 and 0 choose its slots and [ and ] turn its page;
// x closes the window shown.
KeyCommand CommandForKey(int key);

}  // namespace Kestrel::Frontends
