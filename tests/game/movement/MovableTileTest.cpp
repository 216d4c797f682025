/*
 * Tests a single MovableTile apart from any board: what it announces when it starts, stops, exits
 * and is removed, and which feedback it asks for. The fixture puts the tile and a RecordingTweens
 * on one node and gives the tile a child pivot whose rotation is its facing. Tests turn the pivot,
 * call the tile and read either the recorded tween calls or what their own subscribers collected.
 */
#include "game/movement/MovableTile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Scene.h"
#include "game/movement/IMovableTweenController.h"
#include "game/movement/IRandomModelSelector.h"
#include "game/movement/support/RecordingTweens.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Vec3;

using Testing::RecordingTweens;

// Hands back whatever node the test has set, so the picked model is known in advance.
class FixedModelSelector : public Engine::Component, public IRandomModelSelector {
public:
    Engine::SceneNode* SetRandomModel() override { return model; }
    Engine::SceneNode* model = nullptr;
};

// One onStartMoving call. The last two values are the parts of the swipe along the pivot's forward
// and right axes, so they depend on the facing as well as on the swipe.
struct StartRecord {
    Vec3 swipe;
    MoveDirection mask;
    float distance, forward, right;
};

class MovableTileTest : public ::testing::Test {
protected:
    MovableTileTest() {
        Engine::SceneNode* node = test.Scene().CreateNode("red1");
        pivot = node->CreateChild("Pivot");
        tile = node->AddComponent<MovableTile>();
        tweens = node->AddComponent<RecordingTweens>();
        tile->SetPivotRotation(pivot);
        tile->SetTweenController(tweens);
    }

    Testing::TestLoop test;
    Engine::SceneNode* pivot = nullptr;
    MovableTile* tile = nullptr;
    RecordingTweens* tweens = nullptr;
};

TEST_F(MovableTileTest, StartMovingTellsHowTheMoveLiesAgainstTheFacing) {
    std::vector<StartRecord> starts;
    tile->onStartMoving.Subscribe([&](Vec3 s, MoveDirection m, float d, float f, float r) {
        starts.push_back({s, m, d, f, r});
    });

    tile->StartMoving(Vec3::Right(), 3, MoveDirection::Right);
    tile->StartMoving(Vec3::Forward(), 2, MoveDirection::Up);
    pivot->SetLocalEulerAngles({0, 90, 0});  // now facing +x
    tile->StartMoving(Vec3::Right(), 1, MoveDirection::Right);

    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].swipe, Vec3::Right());
    EXPECT_EQ(starts[0].mask, MoveDirection::Right);
    EXPECT_EQ(starts[0].distance, 3);
    // Unturned, the tile faces +z, so a swipe to +x has forward 0 and right 1. In the third start
    // the pivot faces +x, and the same swipe gives forward 1 and right 0.
    EXPECT_NEAR(starts[0].forward, 0, 1e-6);
    EXPECT_NEAR(starts[0].right, 1, 1e-6);
    EXPECT_NEAR(starts[1].forward, 1, 1e-6);
    EXPECT_NEAR(starts[1].right, 0, 1e-6);
    EXPECT_NEAR(starts[2].forward, 1, 1e-6);
    // The wider tolerance leaves room for rounding in the 90 degree rotation.
    EXPECT_NEAR(starts[2].right, 0, 1e-5);
    EXPECT_EQ(tile->CachedSwipeDirection(), Vec3::Right());
}

struct BumpCase {
    Vec3 swipe;
    float pivotYaw;
    const char* reaction;
};

class MovableTileBumpTest : public MovableTileTest, public ::testing::WithParamInterface<BumpCase> {};

TEST_P(MovableTileBumpTest, IsPushedAlongItsLengthAndShakenAcrossIt) {
    pivot->SetLocalEulerAngles({0, GetParam().pivotYaw, 0});
    // The direction is None on purpose: the reaction must follow from the swipe vector and the
    // pivot's facing alone.
    tile->InteractWithInDirection(MoveDirection::None, GetParam().swipe);
    EXPECT_EQ(tweens->calls, std::vector<std::string>{GetParam().reaction});
}

// The last two rows repeat earlier reactions with the pivot turned. At yaw 90 the tile faces +x,
// so a swipe to +x runs along its length and pushes it up. A swipe to +z then comes across it
// towards its left, which matches Vec3::Left() at yaw 0: "Shake Right".
INSTANTIATE_TEST_SUITE_P(Sides, MovableTileBumpTest,
                         ::testing::Values(BumpCase{Vec3::Forward(), 0, "Push Up"},
                                           BumpCase{Vec3::Back(), 0, "Push Down"},
                                           BumpCase{Vec3::Left(), 0, "Shake Right"},
                                           BumpCase{Vec3::Right(), 0, "Shake Left"},
                                           BumpCase{Vec3::Right(), 90, "Push Up"},
                                           BumpCase{Vec3::Forward(), 90, "Shake Right"}));

TEST_F(MovableTileTest, TurnsOnlyTowardsARealDirection) {
    // A zero vector has no direction to face, so both forms must refuse it before any tween call
    // is made.
    EXPECT_FALSE(tile->RotateTileTowards(Vec3::Zero()));
    EXPECT_FALSE(tile->RotateTileTowards(Vec3::Zero(), 0.3f));
    EXPECT_TRUE(tweens->calls.empty());

    EXPECT_TRUE(tile->RotateTileTowards(Vec3::Right(), 0.25f));
    // The recorder now reports that no turn was needed. The tile still asks it, and passes that
    // answer on as its own result.
    tweens->turns = false;
    EXPECT_FALSE(tile->RotateTileTowards(Vec3::Right()));
    // The form with a duration sets it before asking for the turn; the form without one leaves the
    // duration alone.
    EXPECT_EQ(tweens->calls, (std::vector<std::string>{"Duration " + std::to_string(0.25f), "RotateTowards",
                                                       "RotateTowards"}));
}

TEST_F(MovableTileTest, AVehicleWithoutFeedbackNeitherTurnsNorReacts) {
    // Detaching the controller leaves the recorder on the node, so its empty list shows that the
    // tile does not reach for it in some other way.
    tile->SetTweenController(nullptr);
    EXPECT_FALSE(tile->RotateTileTowards(Vec3::Right(), 0.3f));
    EXPECT_FALSE(tile->RotateTileTowards(Vec3::Right()));
    tile->InteractWithInDirection(MoveDirection::Up, Vec3::Forward());
    tile->RotateTile();
    EXPECT_TRUE(tweens->calls.empty());
}

TEST_F(MovableTileTest, ExitingIsAnnouncedOnceWhenItTurnsOn) {
    int exiting = 0;
    tile->onExiting.Subscribe([&] { ++exiting; });
    // Only a change from false to true is announced. Clearing a flag that is not set and setting
    // it twice stay silent, while clearing and setting it again counts as a new exit.
    tile->IsExiting(false);
    tile->IsExiting(true);
    tile->IsExiting(true);
    EXPECT_EQ(exiting, 1);
    EXPECT_TRUE(tile->IsExiting());
    tile->IsExiting(false);
    tile->IsExiting(true);
    EXPECT_EQ(exiting, 2);
}

TEST_F(MovableTileTest, StopMovingRaisesTheBoundEventFirst) {
    std::vector<std::string> order;
    tile->onStopMovingEvent.Subscribe([&] { order.push_back("event"); });
    tile->onStopMoving.Subscribe([&] { order.push_back("callback"); });
    tile->StopMoving();
    EXPECT_EQ(order, (std::vector<std::string>{"event", "callback"}));
}

TEST_F(MovableTileTest, AfterRemovalEarlierMoveListenersHearNothing) {
    int starts = 0, stops = 0;
    std::vector<Vec3> removed;
    tile->onStartMoving.Subscribe([&](Vec3, MoveDirection, float, float, float) { ++starts; });
    tile->onStopMoving.Subscribe([&] { ++stops; });
    tile->onRemoveFromMap.Subscribe([&](Vec3 direction) { removed.push_back(direction); });
    tile->StartMoving(Vec3::Left(), 2, MoveDirection::Left);

    // Start and stop listeners attached before this point are cut off, so the two calls that
    // follow reach neither of them.
    tile->Remove();
    tile->StartMoving(Vec3::Right(), 1, MoveDirection::Right);
    tile->StopMoving();

    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);
    // The removal passes on the direction of the last StartMoving before it, here Left, and not
    // the later Right.
    EXPECT_EQ(removed, std::vector<Vec3>{Vec3::Left()});
}

TEST_F(MovableTileTest, AtTheFirstFrameThePickedModelBecomesTheTweensTarget) {
    auto* selector = tile->GetNode().AddComponent<FixedModelSelector>();
    selector->model = pivot->CreateChild("Truck");
    tile->SetSelector(selector);
    // The model is picked in the first frame and not in SetSelector, so the selector has to be in
    // place before that frame runs.
    test.Frames(1);
    EXPECT_EQ(tweens->calls, std::vector<std::string>{"SetupTargets Truck"});
}

}  // namespace
}  // namespace Kestrel
