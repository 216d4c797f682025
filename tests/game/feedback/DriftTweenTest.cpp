/*
 * Checks how a drift turn swings a vehicle's model about its pivot, moving yaw and position
 * together over the turn's duration. The fixture builds a car with a model and a body, attaches
 * the tween and records the turn, start and completion events. The tests call Turn, let the loop
 * run for part or all of the turn, then compare the model's pose and the recorded events. The last
 * test adds a body roll that takes its cue and its duration from the drift, so the loop must run
 * one frame first to let it subscribe.
 */
#include "game/feedback/DriftTween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/feedback/RotateSidesTween.h"
#include "support/MathAssertions.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Quat;
using Engine::Vec3;
using Testing::Near;

float Yaw(const Engine::SceneNode& node) { return node.GetLocalEulerAngles().y; }

// A vehicle whose model stands one unit in front of the pivot's origin.
class DriftTweenTest : public ::testing::Test {
protected:
    DriftTweenTest() {
        Engine::SceneNode* vehicle = test.Scene().CreateNode("Car");
        model = vehicle->CreateChild("Model");
        body = model->CreateChild("Body");
        // The offset makes the swing visible: a 90 degree turn about the pivot carries (0, 0.5, 1)
        // to (1, 0.5, 0), and the height of 0.5 has to survive it.
        model->SetLocalPosition({0, 0.5f, 1});
        drift = vehicle->AddComponent<DriftTween>();
        drift->SetTarget(model);
        drift->SetBugRotatableTile(body);
        drift->onTurn.Subscribe([this](float angle) { turns.push_back(angle); });
        drift->OnComplete.Subscribe([this] { ++completions; });
        drift->OnStart.Subscribe([this] { ++starts; });
    }

    Testing::TestLoop test;
    Engine::SceneNode* model = nullptr;
    Engine::SceneNode* body = nullptr;
    DriftTween* drift = nullptr;
    // The angles reported by onTurn, in order. A refused turn adds nothing here, which is how the
    // tests tell it from an accepted one.
    std::vector<float> turns;
    int completions = 0;
    int starts = 0;
};

TEST_F(DriftTweenTest, ATurnSwingsOrientationAndPositionTogetherAndKeepsTheHeight) {
    // A tilt left on the body, so that the end of the turn can be seen to level it.
    body->SetLocalRotation(Quat::Euler(0, 0, 10));
    drift->Turn(90);
    EXPECT_EQ(turns, (std::vector<float>{90}));
    test.Seconds(0.5f);
    EXPECT_NEAR(Yaw(*model), 45, 1.5f);
    // Halfway on the straight line from (0, 1) to (1, 0) is (0.5, 0.5); a circular arc would put x
    // and z near 0.71 instead.
    EXPECT_TRUE(Near(model->GetLocalPosition(), {0.5f, 0.5f, 0.5f}, 0.03f));  // linear x and z
    EXPECT_TRUE(drift->IsTurning());

    // 0.5 + 0.55 s is just past the one second a turn lasts by default, so its final frame has
    // run.
    test.Seconds(0.55f);
    EXPECT_FALSE(drift->IsTurning());
    EXPECT_LT(Quat::Angle(model->GetLocalRotation(), Quat::Euler(0, 90, 0)), 1e-3f);
    EXPECT_TRUE(Near(model->GetLocalPosition(), {1, 0.5f, 0}));
    EXPECT_EQ(body->GetLocalRotation(), Quat::Identity());
    EXPECT_EQ(completions, 1);
}

TEST_F(DriftTweenTest, ATurnRunsOutsideTheTweenBaseStates) {
    drift->Turn(-90);
    // The base state still reads as completed straight after the call; IsTurning is the query that
    // follows a turn. OnStart stays silent for it, yet OnComplete is raised at the end.
    EXPECT_TRUE(drift->IsCompleted());
    EXPECT_FALSE(drift->CurrentTween().IsValid());
    drift->Stop();  // reaches no turn
    test.Seconds(1.1f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Near(model->GetLocalPosition(), {-1, 0.5f, 0}));
}

TEST_F(DriftTweenTest, TheTurnTakesTheShortestWayRoundToItsEnd) {
    // 350 + 90 ends at 80. Halfway along the short arc is 350 + 45 = 395, that is 35, while
    // blending the plain numbers 350 and 80 would pass through 215.
    model->SetLocalEulerAngles({0, 350, 0});
    drift->Turn(90);
    test.Seconds(0.5f);
    EXPECT_NEAR(Yaw(*model), 35, 2);  // through 0, not back through 180
    test.Seconds(0.55f);
    EXPECT_LT(Quat::Angle(model->GetLocalRotation(), Quat::Euler(0, 80, 0)), 1e-3f);
}

TEST_F(DriftTweenTest, AnInterruptingTurnStartsFromWhereTheRunningTurnBegan) {
    drift->Turn(90);
    test.Seconds(0.5f);
    body->SetLocalRotation(Quat::Euler(0, 0, 10));
    drift->Turn(-90);
    // The second call puts the model back to the first turn's starting pose at once, before any
    // frame runs. The new angle therefore counts from 0 and ends at -90, not from the 45 already
    // reached.
    EXPECT_EQ(Yaw(*model), 0);
    EXPECT_TRUE(Near(model->GetLocalPosition(), {0, 0.5f, 1}));
    test.Seconds(1.1f);
    EXPECT_EQ(completions, 1);  // only the second turn completed
    EXPECT_TRUE(Near(model->GetLocalPosition(), {-1, 0.5f, 0}));
    EXPECT_LT(Quat::Angle(model->GetLocalRotation(), Quat::Euler(0, -90, 0)), 1e-3f);
    EXPECT_EQ(turns, (std::vector<float>{90, -90}));
}

TEST_F(DriftTweenTest, AnUninterruptibleTurnIgnoresNewTurnsUntilItEnds) {
    drift->SetCanBeInterrupted(false);
    drift->Turn(90);
    test.Seconds(0.5f);
    // Refused without an event, and the running turn still reaches its own end at 90.
    drift->Turn(-90);
    EXPECT_EQ(turns, (std::vector<float>{90}));
    test.Seconds(0.55f);
    EXPECT_LT(Quat::Angle(model->GetLocalRotation(), Quat::Euler(0, 90, 0)), 1e-3f);
    drift->Turn(-90);  // accepted once the first has ended
    EXPECT_EQ(turns, (std::vector<float>{90, -90}));
}

TEST_F(DriftTweenTest, ATurnWhoseModelWasDestroyedDoesNotBlockLaterTurns) {
    drift->SetCanBeInterrupted(false);
    drift->Turn(90);
    test.Frames(2);
    // The turn loses its model midway. It has to count as over from then on, or the
    // uninterruptible setting would refuse each later turn.
    test.Loop().Destroy(model);
    test.Frames(2);
    drift->Turn(90);
    EXPECT_EQ(turns, (std::vector<float>{90, 90}));
}

TEST_F(DriftTweenTest, ExecuteAndTheNamedTurnsChooseTheAngle) {
    struct Case {
        void (*start)(DriftTween&);
        float angle;
    };
    const Case cases[] = {
        {[](DriftTween& d) { d.Execute(true); }, 90},
        {[](DriftTween& d) { d.Execute(false); }, -90},
        {[](DriftTween& d) { d.TurnRight(); }, 90},
        {[](DriftTween& d) { d.TurnLeft(); }, -90},
    };
    // No time passes between the cases; the calls are still accepted because a turn can be
    // interrupted by default.
    for (const Case& c : cases) {
        turns.clear();
        c.start(*drift);
        EXPECT_EQ(turns, (std::vector<float>{c.angle}));
    }
}

TEST_F(DriftTweenTest, TheBodyRollsWithTheTurnOnTheSideOfItsSign) {
    auto* roll = model->GetParent()->AddComponent<RotateSidesTween>();
    roll->SetTarget(body);
    roll->SetRotation(drift);
    roll->SetEase(Engine::FloatCurve::LinearZeroToOne());
    test.Frames(1);  // the roll subscribes at its first frame
    // The roll copies this time when the drift turns, which the Duration check below confirms.
    drift->SetTime(0.5f);
    struct Case {
        float angle;
        Vec3 strength;
    };
    // A positive angle rolls to -4 and a negative one to 4; zero falls in with the negative ones.
    for (const Case& c : {Case{90, {0, 0, -4}}, Case{-90, {0, 0, 4}}, Case{0, {0, 0, 4}}}) {
        SCOPED_TRACE(c.angle);
        drift->Turn(c.angle);
        EXPECT_EQ(roll->Strength(), c.strength);
        EXPECT_EQ(roll->Duration(), 0.5f);
        test.Seconds(0.25f);
        // With a linear ease, half the time gives half of 4 degrees. A roll of -2 reads back as
        // 358.
        EXPECT_NEAR(body->GetLocalEulerAngles().z, c.strength.z > 0 ? 2 : 358, 0.5f);
        test.Seconds(0.3f);
        EXPECT_TRUE(roll->IsCompleted());
        EXPECT_EQ(body->GetLocalRotation(), Quat::Identity());  // ends level
    }
}

}  // namespace
}  // namespace Kestrel
