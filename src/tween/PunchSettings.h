#pragma once

// How a punch swings.

namespace Kestrel::Tween {

// How a punch swings: it moves to start + strength, then swings back and forth
// around the start, each swing smaller, and ends at the start.
struct PunchSettings {
    int vibrato = 10;      // swings after the first
    float elasticity = 1;  // 0..1: how far beyond the start the back swings go
    bool snapping = false;
};

}  // namespace Kestrel::Tween
