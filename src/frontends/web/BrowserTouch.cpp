/*
 * Follows one pointer at a time, a finger or the mouse, from press to release. The browser's
 * callbacks pass client coordinates to HandleTouch and HandleMouse, which use _fingerDown and
 * _mouseDown to decide whether an event belongs to the pointer being followed. ToEngine converts
 * the position, and Pressed and Released feed the input and tell taps from drags. The callbacks
 * hold a bare pointer to this object, so the destructor clears each one the constructor set.
 */
#include "frontends/web/BrowserTouch.h"

#include <emscripten/html5.h>

#include "engine/platform/TouchInput.h"
#include "frontends/web/BrowserCanvas.h"

namespace Kestrel::Frontends {

namespace {

constexpr const char* kCanvas = "#canvas";

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* data) {
    auto& touch = *static_cast<BrowserTouch*>(data);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        // An event also lists fingers that stayed as they were. Without this check, lifting a
        // second finger would end the press of the first, which is in the list too.
        if (point.isChanged) touch.HandleTouch(eventType, point.identifier, point.clientX, point.clientY);
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* data) {
    static_cast<BrowserTouch*>(data)->HandleMouse(eventType, event->button, event->clientX, event->clientY);
    return EM_TRUE;
}

}  // namespace

BrowserTouch::BrowserTouch(const BrowserCanvas& canvas, Engine::TouchInput& input) : _canvas(canvas), _input(input) {
    emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, OnMouse);
    // A drag that leaves the canvas still ends where the button is released.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
}

BrowserTouch::~BrowserTouch() {
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

// Client y runs down and engine y up, so the scaled y is taken from the canvas height: at a ratio
// of 2 and a height of 1600, client (100, 50) becomes (200, 1500).
Engine::Vec2 BrowserTouch::ToEngine(long clientX, long clientY) const {
    const float ratio = BrowserCanvas::PixelRatio();
    const float height = static_cast<float>(_canvas.Height());
    return {static_cast<float>(clientX) * ratio, height - static_cast<float>(clientY) * ratio};
}

void BrowserTouch::Pressed(Engine::Vec2 at) {
    _pressedAt = at;
    _input.Press(at);
}

void BrowserTouch::Released(Engine::Vec2 at) {
    _input.Release(at);
    // Only the straight line from press to release counts, so a drag that comes back to its start
    // is a tap. Squares are compared to spare the root: at a ratio of 2 the limit is 24, so a
    // travel of (20, 10) taps with 500 against 576, and (20, 15) does not with 625.
    const Engine::Vec2 travel = at - _pressedAt;
    const float tap = kTapTravel * BrowserCanvas::PixelRatio();
    if (travel.x * travel.x + travel.y * travel.y <= tap * tap) onTap(at);
}

void BrowserTouch::HandleTouch(int eventType, long identifier, long clientX, long clientY) {
    Engine::TouchInput& input = _input;
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            // A further press is dropped whole, so _finger and _pressedAt stay those of the press
            // being followed.
            if (_fingerDown || _mouseDown) return;
            _fingerDown = true;
            _finger = identifier;
            Pressed(ToEngine(clientX, clientY));
            return;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            if (_fingerDown && identifier == _finger) input.MoveTo(ToEngine(clientX, clientY));
            return;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            if (_fingerDown && identifier == _finger) {
                _fingerDown = false;
                Released(ToEngine(clientX, clientY));
            }
            // Runs for any lifted finger, followed or not, and after Released, so onTap comes
            // first.
            onGestureEnded();
            return;
        case EMSCRIPTEN_EVENT_TOUCHCANCEL:
            // A cancelled touch has no release: Released is not called, so it can never become a
            // tap, and the gesture is not reported as ended.
            if (_fingerDown && identifier == _finger) {
                _fingerDown = false;
                input.Cancel();
            }
            return;
        default:
            return;
    }
}

void BrowserTouch::HandleMouse(int eventType, unsigned short button, long clientX, long clientY) {
    constexpr unsigned short kMainButton = 0;
    Engine::TouchInput& input = _input;
    switch (eventType) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (button != kMainButton || _fingerDown || _mouseDown) return;
            _mouseDown = true;
            Pressed(ToEngine(clientX, clientY));
            onGestureEnded();  // a mouse press already lets a page start sound
            return;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            // The window sends moves with no button held as well; only those of a drag begun on
            // the canvas pass.
            if (_mouseDown) input.MoveTo(ToEngine(clientX, clientY));
            return;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            // Releases come from the whole window, including those of presses that began off the
            // canvas and were never taken here.
            if (button != kMainButton || !_mouseDown) return;
            _mouseDown = false;
            Released(ToEngine(clientX, clientY));
            return;
        default:
            return;
    }
}

}  // namespace Kestrel::Frontends
