/*
 * Maps one key code, as curses reports it, to the command it stands for. It is a plain lookup that
 * keeps no state: a swipe carries a direction, a tap a button's node name, and the other commands
 * just their action.
 */
#include "frontends/terminal/KeyBindings.h"

#include <curses.h>

namespace Kestrel::Frontends {

namespace {

KeyCommand Swipe(MoveDirection direction) { return {KeyAction::Swipe, direction}; }
KeyCommand Tap(const char* button) { return {KeyAction::Tap, MoveDirection::None, button}; }

// In slot order: index 0 holds slot 1, which the digit lookup relies on.
constexpr const char* kSlots[] = {"LevelSlot1", "LevelSlot2", "LevelSlot3", "LevelSlot4", "LevelSlot5",
                                  "LevelSlot6", "LevelSlot7", "LevelSlot8", "LevelSlot9", "LevelSlot10"};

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
        case 'q': case 'Q': return {KeyAction::Quit};
        case 'l': case 'L': return Tap("LevelSelectButton");
        case 'o': case 'O': return Tap("SettingsButton");
        case '[': return Tap("PreviousPage");
        case ']': return Tap("NextPage");
        case 'x': case 'X': return {KeyAction::CloseWindow};
        case '0': return Tap(kSlots[9]);
        case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
            // Digits have consecutive codes, so '3' - '1' is 2, the index of LevelSlot3.
            return Tap(kSlots[key - '1']);
        case KEY_RESIZE: return {KeyAction::Resize};
        // Unbound keys, and the -1 ReadKey gives when no key is waiting, become KeyAction::None.
        default: return {};
    }
}

}  // namespace Kestrel::Frontends
