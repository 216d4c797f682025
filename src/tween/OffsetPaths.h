#pragma once

// The waypoints of punches and shakes, as offsets from the start value.

#include <random>
#include <vector>

#include "engine/math/Vec3.h"

namespace Kestrel::Tween {

struct PunchSettings {
    int vibrato = 10;         // oscillations after the first swing
    float elasticity = 1;     // 0..1: how far back beyond the start it swings
    bool snapping = false;
};

struct ShakeSettings {
    int vibrato = 10;         // direction changes
    float randomness = 90;    // 0..90 degrees of deviation per change
    bool snapping = false;
    bool fadeOut = true;
};

namespace OffsetPaths {

// strength, then alternately back (scaled by elasticity) and forth, each
// swing smaller than the one before.
std::vector<Engine::Vec3> Punch(const Engine::Vec3& strength, const PunchSettings& settings);

// vibrato offsets within the strength on each axis; each one roughly
// opposite the one before, turned by up to `randomness` degrees.
std::vector<Engine::Vec3> Shake(const Engine::Vec3& strength, const ShakeSettings& settings,
                                std::mt19937& random);

}  // namespace OffsetPaths
}  // namespace Kestrel::Tween
