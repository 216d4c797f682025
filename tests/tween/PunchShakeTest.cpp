/*
 * Checks punches and shakes, which push a node's position, rotation or scale away from its start
 * and must bring it back exactly. Some tests step frames and watch the node; others look straight
 * at the waypoints that OffsetPaths computes, where swings can be counted without interpolation in
 * between. Shakes draw on random numbers, so the tests either fix the seed or check bounds that
 * hold for any draw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"
#include "tween/OffsetPaths.h"
#include "tween/TweenFixture.h"

namespace Kestrel::Tween {
namespace {

using Engine::Quat;
using Engine::Vec3;

class PunchShakeTest : public Testing::TweenFixture {
protected:
    // Steps through the tween, recording the node's local position each frame.
    std::vector<Vec3> Record(Engine::SceneNode& node, int frames) {
        std::vector<Vec3> path;
        for (int i = 0; i < frames; ++i) {
            // Stepping comes before recording, so the path leaves out the start and its last entry
            // is the state after the final frame.
            Frames(1);
            path.push_back(node.GetLocalPosition());
        }
        return path;
    }
};

TEST_F(PunchShakeTest, APunchSwingsOutAndBackAndEndsExactlyAtItsStart) {
    Engine::SceneNode& node = MakeNode();
    // A start away from the origin shows that the punch is added to the position and does not
    // replace it.
    const Vec3 start{1.5f, 2, -0.25f};
    node.SetLocalPosition(start);
    int completions = 0;
    // By the rule in the next test the swings peak at 1, -0.75, 0.5 and -0.25 times the strength,
    // here 2, -1.5, 1 and -0.5. Linear easing spreads them evenly over time.
    PunchLocalPosition(node, {0, 0, 2}, 1, {.vibrato = 3, .elasticity = 1})
        .SetEase(Easing::Linear)
        .OnComplete([&] { ++completions; });
    const std::vector<Vec3> path = Record(node, 60);
    float furthest = 0, furthestBack = 0;
    for (const Vec3& p : path) {
        EXPECT_EQ(p.x, start.x);
        EXPECT_EQ(p.y, start.y);
        furthest = std::fmax(furthest, p.z - start.z);
        furthestBack = std::fmin(furthestBack, p.z - start.z);
    }
    // The tolerance is there because a frame need not fall exactly on the peak.
    EXPECT_NEAR(furthest, 2, 0.15f);         // reaches start plus the strength
    EXPECT_LT(furthestBack, -0.5f);          // elasticity 1 swings beyond the start
    EXPECT_GT(furthestBack, -2);             // but less far: the swings decay
    EXPECT_EQ(path.back(), start);
    EXPECT_EQ(completions, 1);
}

TEST_F(PunchShakeTest, VibratoCountsTheSwingsAndElasticityZeroStaysOnOneSide) {
    struct Case {
        int vibrato;
        float elasticity;
        std::vector<float> waypoints;
    };
    // A vibrato of n gives n + 1 waypoints. Waypoint i has the size 1 - i / (n + 1), and the odd
    // ones are also multiplied by minus the elasticity. For n = 3 and 0.5 the sizes 1, 0.75, 0.5
    // and 0.25 become 1, -0.375, 0.5 and -0.125. With elasticity 0 the odd ones fall on the start
    // itself.
    const Case cases[] = {
        {0, 1, {1}},
        {1, 1, {1, -0.5f}},
        {3, 0.5f, {1, -0.375f, 0.5f, -0.125f}},
        {3, 0, {1, 0, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vibrato);
        const auto path = OffsetPaths::Punch({0, 2, 0}, {.vibrato = c.vibrato, .elasticity = c.elasticity});
        ASSERT_EQ(path.size(), c.waypoints.size());
        for (std::size_t i = 0; i < path.size(); ++i) EXPECT_FLOAT_EQ(path[i].y, 2 * c.waypoints[i]) << i;
    }
}

TEST_F(PunchShakeTest, ARotationPunchTurnsAboutTheNodesOwnAxesAndEndsAtItsStart) {
    Engine::SceneNode& node = MakeNode();
    // A quarter turn makes the node's axes differ from its parent's. A punch about the parent's z
    // axis would show below as a turn about the node's x axis.
    const Quat start = Quat::Euler(0, 90, 0);
    node.SetLocalRotation(start);
    PunchLocalRotation(node, {0, 0, 20}, 0.5f, {.vibrato = 5, .elasticity = 0.2f}).SetEase(Easing::Linear);
    Frames(5);  // on the way to the first swing: a roll about the node's forward axis
    // Taking the start off from the left leaves the added turn in the node's own axes.
    const Quat roll = start.Inverse() * node.GetLocalRotation();
    float degrees = 0;
    Vec3 axis;
    roll.ToAngleAxis(degrees, axis);
    EXPECT_GT(degrees, 1);
    // The sign is dropped because the same kind of roll may swing either way about the axis.
    EXPECT_NEAR(std::fabs(axis.z), 1, 1e-3f);
    Frames(25);
    EXPECT_EQ(node.GetLocalRotation(), start);
}

TEST_F(PunchShakeTest, ScalePunchEndsAtItsStart) {
    Engine::SceneNode& node = MakeNode();
    node.SetLocalScale({2, 2, 2});
    PunchLocalScale(node, {0.5f, 0.5f, 0.5f}, 0.3f, {.vibrato = 1, .elasticity = 0});
    // 0.3 s is 18 frames, so this is the frame on which the punch ends.
    Frames(18);
    EXPECT_EQ(node.GetLocalScale(), (Vec3{2, 2, 2}));
}

TEST_F(PunchShakeTest, AShakeStaysWithinItsStrengthPerAxisAndEndsAtItsStart) {
    Engine::SceneNode& node = MakeNode();
    const Vec3 start{3, 0, 3};
    node.SetLocalPosition(start);
    const Vec3 strength{0.5f, 0, 2};
    // Without fading the offsets keep their full size to the last swing, which tests the limits
    // hardest.
    ShakeLocalPosition(node, strength, 1, {.vibrato = 10, .randomness = 90, .fadeOut = false});
    const std::vector<Vec3> path = Record(node, 60);
    bool moved = false;
    for (const Vec3& p : path) {
        const Vec3 offset = p - start;
        EXPECT_LE(std::fabs(offset.x), strength.x + 1e-5f);
        EXPECT_EQ(offset.y, 0);
        EXPECT_LE(std::fabs(offset.z), strength.z + 1e-5f);
        // More than 0.1 units away at some time. Without this, a shake that never moved would pass
        // the limits above.
        moved = moved || offset.SqrLength() > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(path.back(), start);
}

TEST_F(PunchShakeTest, AOneAxisShakeWithoutRandomnessSwingsBackAndForth) {
    std::mt19937 random(3);
    const auto path = OffsetPaths::Shake({0, 0, 1}, {.vibrato = 4, .randomness = 0, .fadeOut = false}, random);
    ASSERT_EQ(path.size(), 4u);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The first swing may go either way; what counts is that each has full size and reverses
        // the one before.
        EXPECT_FLOAT_EQ(std::fabs(path[i].z), 1);
        if (i > 0) {
            EXPECT_FLOAT_EQ(path[i].z, -path[i - 1].z);
        }
    }
}

TEST_F(PunchShakeTest, FadingOutShrinksEachOffset) {
    std::mt19937 random(11);
    const auto path = OffsetPaths::Shake({1, 1, 1}, {.vibrato = 5, .randomness = 45, .fadeOut = true}, random);
    ASSERT_EQ(path.size(), 5u);
    // Lengths are compared, not components, because the directions vary with the random numbers.
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_LT(path[i].Length(), path[i - 1].Length());
}

TEST_F(PunchShakeTest, ShakesAreRepeatableFromASeed) {
    auto shakeWithSeed = [this](std::uint32_t seed) {
        // A new node for each shake: 20 of its 30 frames are recorded, so the earlier shake is
        // still running on its own node when the next begins.
        Engine::SceneNode& node = MakeNode();
        Tweens().SeedRandom(seed);
        ShakeLocalPosition(node, {1, 1, 1}, 0.5f, {.vibrato = 6});
        return Record(node, 20);
    };
    const auto first = shakeWithSeed(42);
    const auto again = shakeWithSeed(42);
    const auto other = shakeWithSeed(43);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(PunchShakeTest, SnappedShakesLandOnWholeNumbersAndRotationShakesEndAtTheirStart) {
    Engine::SceneNode& mover = MakeNode();
    // A strength of 3 leaves several whole numbers to land on after rounding.
    ShakeLocalPosition(mover, {3, 3, 0}, 0.5f, {.vibrato = 8, .snapping = true});
    for (const Vec3& p : Record(mover, 30)) {
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    Engine::SceneNode& turner = MakeNode();
    const Quat start = Quat::Euler(10, 20, 30);
    turner.SetLocalRotation(start);
    ShakeLocalRotation(turner, {0, 15, 0}, 0.5f);
    // A third of the way through the 30 frames, where the node must be off its start; the next 20
    // finish the shake.
    Frames(10);
    EXPECT_NE(turner.GetLocalRotation(), start);
    Frames(20);
    EXPECT_EQ(turner.GetLocalRotation(), start);
    Engine::SceneNode& scaler = MakeNode();
    ShakeLocalScale(scaler, {0.1f, 0.1f, 0.1f}, 0.2f);
    Frames(12);
    EXPECT_EQ(scaler.GetLocalScale(), Vec3::One());
}

}  // namespace
}  // namespace Kestrel::Tween
