/*
 * Drives the two side-dependent tween components on a two-node model, Body under Car, and reads
 * the outcome from Body's local rotation or position. Choosing a side, through SetSide or a named
 * shake, fixes the strength; Execute then starts the punch, and the test steps frames by hand
 * until it completes. The shake cases measure angles and the push cases offsets, and both expect
 * the body to return exactly to rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/feedback/PushTween.h"
#include "game/feedback/ShakeSidesTween.h"
#include "support/MathAssertions.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Quat;
using Engine::Vec3;
using Testing::Near;

class SideTweensTest : public ::testing::Test {
protected:
    SideTweensTest() {
        holder = test.Scene().CreateNode("Car");
        body = holder->CreateChild("Body");
    }

    // The component sits on the holder but animates the child, so the body's local rotation and
    // position are measured against a parent the tween does not target.
    template <class T>
    T* Add() {
        T* tween = holder->AddComponent<T>();
        tween->SetTarget(body);
        return tween;
    }

    // Largest angle the body leaves its rest by while the tween runs.
    float LargestSwing(float seconds) {
        float largest = 0;
        // Rounds rather than truncates, so a float product just below a whole number does not lose
        // a frame: 0.6 s gives 36 frames.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame) {
            test.Frames(1);
            // Sampled once after each frame, so a peak between two frames is missed. Lower bounds
            // in the tests have to stay below the full strength for that reason.
            largest = std::fmax(largest, Quat::Angle(body->GetLocalRotation(), Quat::Identity()));
        }
        return largest;
    }

    Testing::TestLoop test;
    Engine::SceneNode* holder = nullptr;
    Engine::SceneNode* body = nullptr;
};

TEST_F(SideTweensTest, TheShakeTableGivesEachSideItsStrengthAndZeroForAMissingSide) {
    auto* shake = Add<ShakeSidesTween>();
    struct Case {
        MoveDirection side;
        bool listed;
        Vec3 strength;
    };
    const Case cases[] = {
        {MoveDirection::Left, true, {0, 0, 20}},
        {MoveDirection::Right, true, {0, 0, -20}},
        {MoveDirection::Up, false, {0, 0, 0}},
        {MoveDirection::Down, false, {0, 0, 0}},
    };
    // The order matters: Up follows Right, so its zero shows that a missing side clears the
    // strength the previous side left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        EXPECT_EQ(shake->SetSide(c.side), c.listed);
        EXPECT_EQ(shake->Strength(), c.strength);
    }
}

TEST_F(SideTweensTest, AShakePunchesTheRotationAndEndsLevel) {
    auto* shake = Add<ShakeSidesTween>();
    shake->SetDuration(0.5f);
    shake->SetSide(MoveDirection::Right);
    shake->Execute(true);
    EXPECT_FALSE(shake->IsCompleted());
    const float swing = LargestSwing(0.6f);
    // The angle has no sign, so Right's -20 degrees about z reads as at most 20; the extra 0.01
    // absorbs rounding.
    EXPECT_GT(swing, 15);
    EXPECT_LE(swing, 20.01f);
    EXPECT_TRUE(shake->IsCompleted());
    EXPECT_EQ(body->GetLocalRotation(), Quat::Identity());
}

TEST_F(SideTweensTest, AShakeWithAMissingSideRunsItsFullTimeWithoutMoving) {
    auto* shake = Add<ShakeSidesTween>();
    shake->SetDuration(0.5f);
    EXPECT_FALSE(shake->SetSide(MoveDirection::Up));
    shake->Execute(true);
    EXPECT_EQ(LargestSwing(0.4f), 0);
    EXPECT_FALSE(shake->IsCompleted());
    // 0.4 s plus 0.2 s passes the 0.5 s duration, so the shake without strength still keeps its
    // normal time.
    test.Seconds(0.2f);
    EXPECT_TRUE(shake->IsCompleted());
}

TEST_F(SideTweensTest, ARestartedShakeStartsFromLevelSoShakesNeverAddUp) {
    auto* shake = Add<ShakeSidesTween>();
    shake->SetDuration(0.5f);
    shake->SetSide(MoveDirection::Left);
    shake->Execute(true);
    test.Seconds(0.05f);
    // Without a visible lean at this point, the checks after the restart would pass without
    // proving anything.
    ASSERT_GT(Quat::Angle(body->GetLocalRotation(), Quat::Identity()), 1);
    shake->Execute(true);
    EXPECT_EQ(body->GetLocalRotation(), Quat::Identity());
    // A restart that took the leaning rotation as its rest would swing past 20 degrees or end
    // tilted.
    EXPECT_LT(LargestSwing(0.6f), 20.5f);
    EXPECT_EQ(body->GetLocalRotation(), Quat::Identity());
}

TEST_F(SideTweensTest, TheNamedShakesPickTheOppositeRow) {
    auto* shake = Add<ShakeSidesTween>();
    shake->ShakeRight();
    // +20 is the strength the table lists for Left, so ShakeRight looks up the opposite side.
    EXPECT_EQ(shake->Strength(), (Vec3{0, 0, 20}));
    shake->ShakeLeft();
    EXPECT_EQ(shake->Strength(), (Vec3{0, 0, -20}));
}

TEST_F(SideTweensTest, ASideListedTwiceKeepsItsFirstRowAndIsReported) {
    auto* shake = Add<ShakeSidesTween>();
    Engine::LogCapture log;
    shake->SetSides({{{0, 0, 5}, MoveDirection::Left}, {{0, 0, 9}, MoveDirection::Left}});
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Car lists the side Left twice; the first row is used"}));
    shake->SetSide(MoveDirection::Left);
    EXPECT_EQ(shake->Strength(), (Vec3{0, 0, 5}));
}

TEST_F(SideTweensTest, PushSidesFollowTheSignOfTheForwardProduct) {
    auto* push = Add<PushTween>();
    struct Case {
        float forward;
        Vec3 strength;
    };
    // Zero falls on the negative side: a product of 1 gives +0.1, while 0 and -0.5 both give -0.1.
    for (const Case& c : {Case{1, {0, 0, 0.1f}}, Case{0, {0, 0, -0.1f}}, Case{-0.5f, {0, 0, -0.1f}}}) {
        SCOPED_TRACE(c.forward);
        EXPECT_TRUE(push->SetSide(c.forward));
        EXPECT_EQ(push->Strength(), c.strength);
    }
    EXPECT_FALSE(push->SetSide(MoveDirection::Left));
    EXPECT_EQ(push->Strength(), Vec3::Zero());
}

TEST_F(SideTweensTest, APushPunchesInTheParentsFrameAndTurnsItsStrengthEachTime) {
    body->SetLocalEulerAngles({0, 90, 0});
    auto* push = Add<PushTween>();
    push->SetDuration(0.5f).SetSide(MoveDirection::Down);
    push->Execute(true);
    // Execute has turned the strength by the body's 90 degree yaw, which takes +z to +x. The body
    // must therefore move along x in its parent's frame.
    EXPECT_TRUE(Near(push->Strength(), {0.1f, 0, 0}));
    float furthestX = 0;
    for (int frame = 0; frame < 36; ++frame) {
        test.Frames(1);
        furthestX = std::fmax(furthestX, body->GetLocalPosition().x);
    }
    EXPECT_GT(furthestX, 0.075f);
    EXPECT_LE(furthestX, 0.1001f);
    EXPECT_TRUE(push->IsCompleted());
    EXPECT_EQ(body->GetLocalPosition(), Vec3::Zero());

    push->Execute(true);  // no new side: turned once more
    // The second quarter turn starts from the already turned strength, taking +x to -z. Callers
    // that want the same push again have to set the side again first.
    EXPECT_TRUE(Near(push->Strength(), {0, 0, -0.1f}));
}

}  // namespace
}  // namespace Kestrel
