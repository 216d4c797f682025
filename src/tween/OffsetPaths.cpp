/*
 * Turns punch and shake settings into lists of offsets from a start value. Neither list contains
 * the closing return to the start: OffsetPathTween adds that leg itself, so n waypoints make n + 1
 * legs of equal time. A shake derives each direction from the one before, so its draws from the
 * generator form one chain and changing their order changes the path.
 */
#include "tween/OffsetPaths.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Quat.h"

namespace Kestrel::Tween::OffsetPaths {
namespace {

using Engine::Vec3;

// Keeps only the axes the strength moves, so a one-axis shake swings along
// that axis instead of wasting its travel on axes it cannot use.
Vec3 OnStrengthAxes(Vec3 direction, const Vec3& strength) {
    for (int axis = 0; axis < 3; ++axis)
        if (strength[axis] == 0) direction[axis] = 0;
    return direction.Normalized();
}

Vec3 RandomDirection(std::mt19937& random) {
    std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
    for (;;) {
        const Vec3 v{coordinate(random), coordinate(random), coordinate(random)};
        // This is the squared length: 1e-4 rejects vectors shorter than 0.01, and the limit of 1
        // drops the cube's corners, which would favour diagonal directions.
        const float length = v.SqrLength();
        if (length > 1e-4f && length <= 1) return v.Normalized();
    }
}

Vec3 TurnedBack(const Vec3& previous, float maxDegrees, const Vec3& strength, std::mt19937& random) {
    std::uniform_real_distribution<float> angle(-maxDegrees, maxDegrees);
    const float degrees = maxDegrees > 0 ? angle(random) : 0.0f;
    // The axis is perpendicular to previous, so the turn tilts -previous by exactly the drawn
    // angle, in a random plane.
    Vec3 axis = Vec3::Cross(previous, RandomDirection(random));
    const Vec3 turned = Engine::Quat::AngleAxis(degrees, axis) * -previous;
    const Vec3 kept = OnStrengthAxes(turned, strength);
    // A turn can leave nothing on the strength's axes; the plain reversal already lies on them.
    return kept == Vec3::Zero() ? -previous : kept;
}

}  // namespace

std::vector<Vec3> Punch(const Vec3& strength, const PunchSettings& settings) {
    const int swings = std::max(settings.vibrato, 0) + 1;
    const float elasticity = Engine::Math::Clamp01(settings.elasticity);
    std::vector<Vec3> waypoints;
    waypoints.reserve(swings);
    for (int i = 0; i < swings; ++i) {
        // Strength 3 on an axis with vibrato 2 and elasticity 0.5 gives three swings: 3, then -1,
        // then 1.
        const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        const float side = i % 2 == 0 ? 1.0f : -elasticity;
        waypoints.push_back(strength * (side * decay));
    }
    return waypoints;
}

std::vector<Vec3> Shake(const Vec3& strength, const ShakeSettings& settings, std::mt19937& random) {
    const int count = std::max(settings.vibrato, 1);
    const float randomness = Engine::Math::Clamp(settings.randomness, 0.0f, 90.0f);
    std::vector<Vec3> waypoints;
    waypoints.reserve(count);
    Vec3 direction = OnStrengthAxes(RandomDirection(random), strength);
    for (int i = 0; i < count; ++i) {
        if (i > 0) direction = TurnedBack(direction, randomness, strength, random);
        const float magnitude =
            settings.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        waypoints.push_back(Vec3::Scale(direction, strength) * magnitude);
    }
    return waypoints;
}

}  // namespace Kestrel::Tween::OffsetPaths
