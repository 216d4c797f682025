#pragma once

// The touch screen as the game reads it, and the calls a front-end or test uses to feed it.

#include <deque>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/platform/Touch.h"

namespace Kestrel::Engine {

// The touch screen as the game reads it: one finger at most. A front-end or a
// script feeds presses, drags and releases at any time; the frame loop turns
// them into one phase per frame at the start of each frame, so a press and a
// release fed in one frame are still seen as Began and then Ended.
class TouchInput {
public:
    int TouchCount() const { return _current ? 1 : 0; }
    // The first touch; only valid when TouchCount() > 0.
    Touch GetTouch(int index) const;

    void Press(Vec2 pixels) { _queue.push_back({Kind::Press, pixels}); }
    void MoveTo(Vec2 pixels) { _queue.push_back({Kind::Move, pixels}); }
    void Release(Vec2 pixels) { _queue.push_back({Kind::Release, pixels}); }
    void Cancel() { _queue.push_back({Kind::Cancel, {}}); }
    bool HasQueuedInput() const { return !_queue.empty(); }

    // Called by the frame loop once per frame, before any hook.
    void BeginFrame();

private:
    enum class Kind { Press, Move, Release, Cancel };
    struct Event {
        Kind kind;
        Vec2 position;
    };

    std::optional<Touch> _current;
    std::deque<Event> _queue;
};

}  // namespace Kestrel::Engine
