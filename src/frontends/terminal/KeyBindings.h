#pragma once

// What each key does in the terminal front-end.

#include "game/board/MoveDirection.h"

namespace Kestrel::Frontends {

enum class KeyAction { None, Swipe, Restart, NextLevel, Hint, Undo, Quit, Resize };

struct KeyCommand {
    KeyAction action = KeyAction::None;
    MoveDirection direction = MoveDirection::None;  // for Swipe
};

// Arrow keys and W A S D swipe; r restarts, n skips to the next level, h asks
// for a hint, u, z and Backspace undo the last turn, q quits.
KeyCommand CommandForKey(int key);

}  // namespace Kestrel::Frontends
