/*
 * Checks 3D vector arithmetic, lengths, interpolation, angles, projections and printing against
 * values worked out by hand. The cases also fix the world frame, on which the sign of SignedAngle
 * depends. Zero vectors and negative limits have defined answers instead of NaN or a flipped
 * direction.
 */
#include "engine/math/Vec3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "support/MathAssertions.h"

namespace Kestrel::Engine {
namespace {

using Testing::Near;

TEST(Vec3Test, ArithmeticWorksComponentWise) {
    const Vec3 a{1, 2, 3};
    const Vec3 b{4, -5, 6};
    EXPECT_EQ(a + b, (Vec3{5, -3, 9}));
    EXPECT_EQ(a - b, (Vec3{-3, 7, -3}));
    EXPECT_EQ(-a, (Vec3{-1, -2, -3}));
    EXPECT_EQ(a * 2.0f, (Vec3{2, 4, 6}));
    EXPECT_EQ(2.0f * a, (Vec3{2, 4, 6}));
    EXPECT_EQ(b / 2.0f, (Vec3{2, -2.5f, 3}));
    EXPECT_EQ(Vec3::Scale(a, b), (Vec3{4, -10, 18}));
    // Each compound operator works on the result before it: (5, -3, 9), (4, -4, 8), (8, -8, 16)
    // and at last (2, -2, 4).
    Vec3 c = a;
    c += b;
    c -= Vec3{1, 1, 1};
    c *= 2;
    c /= 4;
    EXPECT_EQ(c, (Vec3{2, -2, 4}));
    EXPECT_EQ(a[0] + a[1] + a[2], 6.0f);
}

TEST(Vec3Test, DotLengthAndDistance) {
    EXPECT_EQ(Vec3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    EXPECT_EQ((Vec3{2, 3, 6}).Length(), 7.0f);
    EXPECT_EQ((Vec3{2, 3, 6}).SqrLength(), 49.0f);
    EXPECT_EQ(Vec3::Distance({1, 1, 1}, {3, 4, 7}), 7.0f);
}

TEST(Vec3Test, TheWorldFrameHasYUpForwardZAndRightX) {
    // Forward x right points up, so a turn from forward to right is positive about up.
    EXPECT_EQ(Vec3::Cross(Vec3::Forward(), Vec3::Right()), Vec3::Up());
    EXPECT_EQ(Vec3::SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Up()), 90.0f);
    EXPECT_EQ(Vec3::SignedAngle(Vec3::Forward(), Vec3::Left(), Vec3::Up()), -90.0f);
    // The sign belongs to the axis: the same turn seen from below is negative.
    EXPECT_EQ(Vec3::SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Down()), -90.0f);
}

TEST(Vec3Test, NormalisationKeepsTheDirectionAndLeavesZeroAlone) {
    EXPECT_TRUE(Near((Vec3{0, 3, 4}).Normalized(), {0, 0.6f, 0.8f}));
    EXPECT_EQ(Vec3::Zero().Normalized(), Vec3::Zero());
    // A length this small counts as zero, so a rounding remainder is not blown up into a unit
    // vector.
    EXPECT_EQ((Vec3{1e-7f, 0, 0}).Normalized(), Vec3::Zero());
    Vec3 v{10, 0, 0};
    v.Normalize();
    EXPECT_EQ(v, Vec3::Right());
}

TEST(Vec3Test, LerpClampsTAndLerpUnclampedExtrapolates) {
    const Vec3 a{0, 0, 0};
    const Vec3 b{2, 4, -8};
    EXPECT_EQ(Vec3::Lerp(a, b, 0.25f), (Vec3{0.5f, 1, -2}));
    EXPECT_EQ(Vec3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vec3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vec3::LerpUnclamped(a, b, 1.5f), (Vec3{3, 6, -12}));
}

TEST(Vec3Test, ClampLengthShortensOnlyLongerVectors) {
    EXPECT_EQ(Vec3::ClampLength({0, 3, 4}, 10), (Vec3{0, 3, 4}));
    // The length is 5, so a limit of 2.5 halves each component.
    EXPECT_TRUE(Near(Vec3::ClampLength({0, 3, 4}, 2.5f), {0, 1.5f, 2}));
    EXPECT_EQ(Vec3::ClampLength({0, 3, 4}, 0), Vec3::Zero());
    // A negative limit must not turn the vector round.
    EXPECT_EQ(Vec3::ClampLength({0, 3, 4}, -1), Vec3::Zero());
}

struct AngleCase {
    Vec3 from, to;
    float degrees;
};

TEST(Vec3Test, AngleIsUnsignedAndZeroForAZeroVector) {
    // Right * 5 shows that lengths do not matter, and {-1, 0, 1} that a turn to the left is not
    // negative.
    const AngleCase cases[] = {
        {Vec3::Forward(), Vec3::Forward(), 0},    {Vec3::Forward(), Vec3::Right() * 5, 90},
        {Vec3::Forward(), Vec3::Back(), 180},     {Vec3::Forward(), {1, 0, 1}, 45},
        {Vec3::Forward(), {-1, 0, 1}, 45},        {Vec3::Zero(), Vec3::Up(), 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Vec3::Angle(c.from, c.to), c.degrees, 1e-4f) << c.from << " " << c.to;
}

TEST(Vec3Test, AngleStaysAccurateForSmallTurns) {
    // The cosine of 0.05 degrees is only about six float steps below 1. An angle taken from acos
    // of the dot product would be off by more than 0.001 degrees and miss the tolerance below.
    const float radians = 0.05f * Math::kDeg2Rad;
    const Vec3 turned{std::sin(radians), 0, std::cos(radians)};
    EXPECT_NEAR(Vec3::Angle(Vec3::Forward(), turned), 0.05f, 1e-4f);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward(), turned, Vec3::Up()), 0.05f, 1e-4f);
}

TEST(Vec3Test, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), (Vec3{0, 0, 3}));
    // A step of 30 is longer than the 10 that remain, so the move ends on the target and does not
    // overshoot.
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30), (Vec3{0, 0, 10}));
}

TEST(Vec3Test, ProjectionsAndReflection) {
    // The axis need not have unit length: the dot product 8 over the squared length 4 gives 2, and
    // 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_EQ(Vec3::Project({3, 4, 5}, {0, 2, 0}), (Vec3{0, 4, 0}));
    EXPECT_EQ(Vec3::Project({3, 4, 5}, Vec3::Zero()), Vec3::Zero());
    EXPECT_EQ(Vec3::ProjectOnPlane({3, 4, 5}, Vec3::Up()), (Vec3{3, 0, 5}));
    // Reflection takes v - 2 * Dot(v, n) * n; the dot product is -1, so y goes from -1 to 1.
    EXPECT_EQ(Vec3::Reflect({1, -1, 0}, Vec3::Up()), (Vec3{1, 1, 0}));
}

TEST(Vec3Test, PrintsStablyForLogs) {
    std::ostringstream out;
    // Negative zero prints as 0, so vectors that compare equal give the same text.
    out << Vec3{1, -0.0f, 2.5f} << " " << Vec3{1.0f / 3.0f, 1e7f, 0};
    EXPECT_EQ(out.str(), "(1, 0, 2.5) (0.333333, 1e+07, 0)");
}

}  // namespace
}  // namespace Kestrel::Engine
