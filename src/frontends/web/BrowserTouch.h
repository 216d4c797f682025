#pragma once

// Touches and the mouse on the page's canvas, fed to the engine's touch
// input as one finger: the first finger down is followed until it lifts;
// others are ignored meanwhile. A mouse drag with the main button is a
// finger too. Positions become device pixels with the origin at the bottom
// left and y up, as the engine reads them. The canvas fills the window from
// its top-left corner, so the page's client coordinates are canvas
// coordinates.

#include <functional>

#include "engine/math/Vec2.h"

namespace Kestrel::Engine {
class TouchInput;
}

namespace Kestrel::Frontends {

class BrowserCanvas;

class BrowserTouch {
public:
    BrowserTouch(const BrowserCanvas& canvas, Engine::TouchInput& input);
    ~BrowserTouch();
    BrowserTouch(const BrowserTouch&) = delete;
    BrowserTouch& operator=(const BrowserTouch&) = delete;

    // A finger (or the mouse) that travels at most kTapTravel CSS pixels
    // between press and release taps.
    static constexpr float kTapTravel = 12;

    // Called at the end of every touch or click (the moment browsers let a
    // page start its sound).
    std::function<void()> onGestureEnded = [] {};
    // Called with where a tap was released (engine pixels), after the
    // engine's input has been told of it.
    std::function<void(Engine::Vec2)> onTap = [](Engine::Vec2) {};

    void HandleTouch(int eventType, long identifier, long clientX, long clientY);
    void HandleMouse(int eventType, unsigned short button, long clientX, long clientY);

private:
    Engine::Vec2 ToEngine(long clientX, long clientY) const;
    void Pressed(Engine::Vec2 at);
    void Released(Engine::Vec2 at);

    const BrowserCanvas& _canvas;
    Engine::TouchInput& _input;
    bool _fingerDown = false;
    long _finger = 0;
    bool _mouseDown = false;
    Engine::Vec2 _pressedAt;
};

}  // namespace Kestrel::Frontends
