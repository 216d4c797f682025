/*
 * Compares vectors, colours and rotations for tests within a tolerance. Each check reduces its two
 * values to the largest difference of any component and compares that with the tolerance, so one
 * component that is off fails the whole value. The result is a gtest assertion result, whose
 * failure message prints both values.
 */
#pragma once

// Near-equality checks for the value types, with messages that show both
// values: EXPECT_TRUE(Near(actual, expected)).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Testing {

// An absolute bound, not a relative one. Near 1000 neighbouring floats are about 6e-5 apart, so
// there the default accepts only equal values; pass a larger tolerance for large numbers.
inline constexpr float kMathTolerance = 1e-5f;

template <class V>
::testing::AssertionResult NearComponents(const V& actual, const V& expected, float largestDifference,
                                          float tolerance) {
    // The bound is inclusive, so a tolerance of 0 asks for exact equality.
    if (largestDifference <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline ::testing::AssertionResult Near(const Engine::Vec2& actual, const Engine::Vec2& expected,
                                       float tolerance = kMathTolerance) {
    const float d = std::fmax(std::fabs(actual.x - expected.x), std::fabs(actual.y - expected.y));
    return NearComponents(actual, expected, d, tolerance);
}

inline ::testing::AssertionResult Near(const Engine::Vec3& actual, const Engine::Vec3& expected,
                                       float tolerance = kMathTolerance) {
    const float d = std::fmax(std::fabs(actual.x - expected.x),
                              std::fmax(std::fabs(actual.y - expected.y), std::fabs(actual.z - expected.z)));
    return NearComponents(actual, expected, d, tolerance);
}

inline ::testing::AssertionResult Near(const Engine::Rgba& actual, const Engine::Rgba& expected,
                                       float tolerance = kMathTolerance) {
    // Alpha counts like the colour channels: two colours that differ only in opacity are not near.
    const float d = std::fmax(std::fmax(std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g)),
                              std::fmax(std::fabs(actual.b - expected.b), std::fabs(actual.a - expected.a)));
    return NearComponents(actual, expected, d, tolerance);
}

// The same rotation: q and -q count as equal. Compares unit quaternions
// component by component, taking the sign that fits.
inline ::testing::AssertionResult SameRotation(const Engine::Quat& actual, const Engine::Quat& expected,
                                               float tolerance = kMathTolerance) {
    // Scaling both to unit length first means that a difference in length alone does not count.
    const Engine::Quat a = actual.Normalized();
    const Engine::Quat e = expected.Normalized();
    // A negative dot product means the two have opposite signs, so the expected one is flipped.
    // For w = -1 against w = 1, with the rest 0, the dot product is -1, the sign becomes -1 and
    // the difference is 0.
    const float sign = Engine::Quat::Dot(a, e) < 0 ? -1.0f : 1.0f;
    const float d = std::fmax(std::fmax(std::fabs(a.x - sign * e.x), std::fabs(a.y - sign * e.y)),
                              std::fmax(std::fabs(a.z - sign * e.z), std::fabs(a.w - sign * e.w)));
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the rotation " << expected;
}

}  // namespace Kestrel::Testing
