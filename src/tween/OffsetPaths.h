#pragma once

// The waypoints of punches and shakes, as offsets from the start value.

#include <random>
#include <vector>

#include "engine/math/Vec3.h"
#include "tween/PunchSettings.h"
#include "tween/ShakeSettings.h"

namespace Kestrel::Tween {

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
