/*
 * Checks the plane vector's operators, interpolation, length limit and angles. Many inputs are
 * small integers or 3-4-5 triangles, whose results are exact floats and can be compared with
 * EXPECT_EQ.
 */
#include "engine/math/Vec2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/MathAssertions.h"

namespace Kestrel::Engine {
namespace {

using Testing::Near;

TEST(Vec2Test, ArithmeticDotLengthAndDistance) {
    const Vec2 a{1, 2};
    const Vec2 b{4, -6};
    EXPECT_EQ(a + b, (Vec2{5, -4}));
    EXPECT_EQ(a - b, (Vec2{-3, 8}));
    EXPECT_EQ(-a, (Vec2{-1, -2}));
    EXPECT_EQ(a * 3.0f, (Vec2{3, 6}));
    EXPECT_EQ(b / 2.0f, (Vec2{2, -3}));
    EXPECT_EQ(Vec2::Dot(a, b), -8.0f);
    EXPECT_EQ((Vec2{3, 4}).Length(), 5.0f);
    EXPECT_EQ(Vec2::Distance({1, 1}, {4, 5}), 5.0f);
}

TEST(Vec2Test, NormalisationLerpAndClampLength) {
    EXPECT_TRUE(Near((Vec2{3, 4}).Normalized(), {0.6f, 0.8f}));
    // Zero has no direction, and dividing by its length would give NaN, so it comes back
    // unchanged.
    EXPECT_EQ(Vec2::Zero().Normalized(), Vec2::Zero());
    EXPECT_EQ(Vec2::Lerp({0, 0}, {4, 8}, 0.5f), (Vec2{2, 4}));
    EXPECT_EQ(Vec2::Lerp({0, 0}, {4, 8}, 3), (Vec2{4, 8}));
    EXPECT_EQ(Vec2::LerpUnclamped({0, 0}, {4, 8}, -0.5f), (Vec2{-2, -4}));
    EXPECT_TRUE(Near(Vec2::ClampLength({3, 4}, 1), {0.6f, 0.8f}));
    EXPECT_EQ(Vec2::ClampLength({3, 4}, 7), (Vec2{3, 4}));
    // A negative limit counts as zero; scaling by -2/5 would flip the vector instead.
    EXPECT_EQ(Vec2::ClampLength({3, 4}, -2), Vec2::Zero());
}

TEST(Vec2Test, SignedAngleIsPositiveCounterClockwiseOnAScreenWithYUp) {
    EXPECT_EQ(Vec2::SignedAngle(Vec2::Right(), Vec2::Up()), 90.0f);
    EXPECT_EQ(Vec2::SignedAngle(Vec2::Up(), Vec2::Right()), -90.0f);
    // The shorter way round is reported: 135 degrees clockwise, not 225 the other way.
    EXPECT_NEAR(Vec2::SignedAngle(Vec2::Right(), {-1, -1}), -135.0f, 1e-4f);
    EXPECT_EQ(Vec2::Angle(Vec2::Right(), Vec2::Left()), 180.0f);
    EXPECT_EQ(Vec2::Angle(Vec2::Zero(), Vec2::Left()), 0.0f);
    const float radians = 0.05f * Math::kDeg2Rad;
    EXPECT_NEAR(Vec2::Angle(Vec2::Right(), {std::cos(radians), std::sin(radians)}), 0.05f, 1e-4f);
}

}  // namespace
}  // namespace Kestrel::Engine
