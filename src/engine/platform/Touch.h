#pragma once

// One finger as read in the current frame: its phase and pixel position.

#include "engine/math/Vec2.h"
#include "engine/platform/TouchPhase.h"

namespace Kestrel::Engine {

// One finger as read in the current frame. Pixels, origin at the bottom-left
// corner of the screen, y growing upwards.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};

}  // namespace Kestrel::Engine
