/*
 * Turns the browser window's key presses into game commands: OnKeyDown filters the event,
 * CommandFor maps the key's name, and onCommand receives what was found. The object's own address
 * is registered with the callback, so the destructor has to remove it before the object goes.
 */
#include "frontends/web/BrowserKeys.h"

#include <emscripten/html5.h>

namespace Kestrel::Frontends {

namespace {

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* data) {
    if (event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;
    auto& keys = *static_cast<BrowserKeys*>(data);
    // Told before the repeat and command checks, so keys without a command count too.
    keys.onKeyPressed();
    if (event->repeat) return EM_FALSE;
    const BrowserKeys::Command command = BrowserKeys::CommandFor(event->key);
    if (command.action == BrowserKeys::Action::None) return EM_FALSE;
    keys.onCommand(command);
    return EM_TRUE;  // the arrows do not scroll the page
}

}  // namespace

// Shift and Caps Lock change a letter's name, hence both cases. An unknown name gives
// Action::None, which leaves the key to the browser.
BrowserKeys::Command BrowserKeys::CommandFor(std::string_view key) {
    auto swipe = [](MoveDirection direction) { return Command{Action::Swipe, direction}; };
    if (key == "ArrowUp" || key == "w" || key == "W") return swipe(MoveDirection::Up);
    if (key == "ArrowDown" || key == "s" || key == "S") return swipe(MoveDirection::Down);
    if (key == "ArrowLeft" || key == "a" || key == "A") return swipe(MoveDirection::Left);
    if (key == "ArrowRight" || key == "d" || key == "D") return swipe(MoveDirection::Right);
    if (key == "r" || key == "R") return {Action::Restart};
    if (key == "n" || key == "N") return {Action::Skip};
    if (key == "h" || key == "H") return {Action::Hint};
    if (key == "u" || key == "U" || key == "z" || key == "Z" || key == "Backspace") return {Action::Undo};
    return {};
}

BrowserKeys::BrowserKeys() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKeyDown);
}

BrowserKeys::~BrowserKeys() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

}  // namespace Kestrel::Frontends
