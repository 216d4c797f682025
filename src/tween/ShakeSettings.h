#pragma once

// How a shake moves.

namespace Kestrel::Tween {

// How a shake moves: vibrato random offsets within the strength, each roughly
// opposite the last; it ends at the start.
struct ShakeSettings {
    int vibrato = 10;       // direction changes
    float randomness = 90;  // 0..90 degrees of deviation per change
    bool snapping = false;
    bool fadeOut = true;
};

}  // namespace Kestrel::Tween
