/*
 * Turns the queue of fed events into a single touch whose phase is set once per frame. The feeding
 * calls only append to the queue. BeginFrame then uses up either one press, release or cancel, or
 * one unbroken run of moves, and leaves the rest for later frames.
 */
#include "engine/platform/TouchInput.h"

#include <stdexcept>

namespace Kestrel::Engine {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

Touch TouchInput::GetTouch(int index) const {
    if (index != 0 || !_current) throw std::out_of_range("no such touch");
    return *_current;
}

void TouchInput::BeginFrame() {
    // An ended or cancelled touch stays readable for one frame and is dropped here, before the
    // queue is looked at.
    if (_current && (_current->phase == TouchPhase::Ended || _current->phase == TouchPhase::Canceled))
        _current.reset();

    if (_queue.empty()) {
        if (_current) _current->phase = TouchPhase::Stationary;
        return;
    }

    Event event = _queue.front();
    if (event.kind == Kind::Move) {
        // Drags between two frames fold into one Moved phase at the last position.
        bool moved = false;
        while (!_queue.empty() && _queue.front().kind == Kind::Move) {
            if (_current) {
                // Each step is compared with the one before, so a drag from x 5 to 9 and back to 5
                // still counts as moved.
                moved = moved || _queue.front().position != _current->position;
                _current->position = _queue.front().position;
            }
            _queue.pop_front();
        }
        if (_current) _current->phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        return;
    }

    _queue.pop_front();
    switch (event.kind) {
        case Kind::Press:
            _current = Touch{TouchPhase::Began, event.position};
            break;
        case Kind::Release:
            // Without a current touch the release changes nothing, but it still uses up this
            // frame's event.
            if (_current) _current = Touch{TouchPhase::Ended, event.position};
            break;
        case Kind::Cancel:
            if (_current) _current->phase = TouchPhase::Canceled;
            break;
        case Kind::Move:
            break;
    }
}

}  // namespace Kestrel::Engine
