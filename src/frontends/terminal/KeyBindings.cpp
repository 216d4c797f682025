#include "frontends/terminal/KeyBindings.h"

#include <curses.h>

namespace Kestrel::Frontends {

namespace {

KeyCommand Swipe(MoveDirection direction) { return {KeyAction::Swipe, direction}; }

}  // namespace

KeyCommand CommandForKey(int key) {
    switch (key) {
        case KEY_UP: case 'w': case 'W': return Swipe(MoveDirection::Up);
        case KEY_DOWN: case 's': case 'S': return Swipe(MoveDirection::Down);
        case KEY_LEFT: case 'a': case 'A': return Swipe(MoveDirection::Left);
        case KEY_RIGHT: case 'd': case 'D': return Swipe(MoveDirection::Right);
        case 'r': case 'R': return {KeyAction::Restart};
        case 'n': case 'N': return {KeyAction::NextLevel};
        case 'h': case 'H': return {KeyAction::Hint};
        case 'u': case 'U': case 'z': case 'Z': case KEY_BACKSPACE: case 127: case '\b': return {KeyAction::Undo};
        case 'q': case 'Q': return {KeyAction::Quit};
        case KEY_RESIZE: return {KeyAction::Resize};
        default: return {};
    }
}

}  // namespace Kestrel::Frontends
