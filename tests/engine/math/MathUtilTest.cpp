/*
 * Checks the scalar helpers in Math, with the weight on edges: values beyond a range, zero
 * lengths, equal ends and angles that wrap.
 */
#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Kestrel::Engine {
namespace {

TEST(MathUtilTest, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Math::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Math::Clamp(-5, 0, 2), 0);
    EXPECT_EQ(Math::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Math::Lerp(10, 20, 0.5f), 15.0f);
    EXPECT_EQ(Math::Lerp(10, 20, 2), 20.0f);
    // 10 + (20 - 10) * 2 = 30; the plain Lerp above limits the factor to 1 and stops at 20.
    EXPECT_EQ(Math::LerpUnclamped(10, 20, 2), 30.0f);
    EXPECT_EQ(Math::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_EQ(Math::InverseLerp(10, 20, 40), 1.0f);
    // Equal ends would mean dividing zero by zero, so 0 is the agreed answer.
    EXPECT_EQ(Math::InverseLerp(3, 3, 3), 0.0f);
}

TEST(MathUtilTest, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Math::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Math::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Math::MoveTowards(9, 10, 3), 10.0f);
}

TEST(MathUtilTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(Math::Sign(0), 1.0f);
    EXPECT_EQ(Math::Sign(-0.1f), -1.0f);
}

TEST(MathUtilTest, ApproximatelyAllowsRoundingButNotRealDifferences) {
    EXPECT_TRUE(Math::Approximately(0.1f + 0.2f, 0.3f));
    // The tolerance grows with the values: 0.5 is accepted at a million, while 0.001 is refused
    // near 1.
    EXPECT_TRUE(Math::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Math::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Math::Approximately(0.0f, 1e-30f));
}

struct WrapCase {
    float t, length, repeat, pingPong;
};

TEST(MathUtilTest, RepeatWrapsAndPingPongBounces) {
    // For 2.5 with length 2, Repeat starts over and gives 0.5, while PingPong turns back at 2 and
    // gives 1.5. A negative input still lands inside the range: -0.5 repeats to 1.5.
    const WrapCase cases[] = {
        {0.5f, 2, 0.5f, 0.5f}, {2.5f, 2, 0.5f, 1.5f}, {4.5f, 2, 0.5f, 0.5f},
        {-0.5f, 2, 1.5f, 0.5f}, {3, 2, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Math::Repeat(c.t, c.length), c.repeat, 1e-6f) << c.t;
        EXPECT_NEAR(Math::PingPong(c.t, c.length), c.pingPong, 1e-6f) << c.t;
    }
}

TEST(MathUtilTest, AZeroLengthGivesZeroNotNaN) {
    EXPECT_EQ(Math::Repeat(1.5f, 0), 0.0f);
    EXPECT_EQ(Math::PingPong(1.5f, 0), 0.0f);
}

TEST(MathUtilTest, DeltaAngleIsTheShortestSignedTurn) {
    EXPECT_EQ(Math::DeltaAngle(10, 350), -20.0f);
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20.0f);
    EXPECT_EQ(Math::DeltaAngle(0, 180), 180.0f);
    EXPECT_EQ(Math::DeltaAngle(0, 540), 180.0f);
    // The plain difference is -180. A half turn is reported as +180, so the result lies above -180
    // and up to 180.
    EXPECT_EQ(Math::DeltaAngle(90, -90), 180.0f);
}

}  // namespace
}  // namespace Kestrel::Engine
