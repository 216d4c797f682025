/*
 * Checks how a vehicle's tween controller turns moves, stops and hits into a drift turn or one of
 * four shake tweens. The fixture connects a tile, a controller, a drift and four shakes, and gives
 * each shake strengths whose axis reveals the side it played. Tests act on the tile or on the
 * controller directly, then read the played sides and the recorded events. One frame must run
 * before the tile's stops and hits reach the controller. Tweens last 0.5 s, so tests wait 0.6 s
 * where the next step needs them finished.
 */
#include "game/feedback/MovableTweenController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/feedback/DriftTween.h"
#include "game/feedback/ShakeSidesTween.h"
#include "game/movement/MovableTile.h"
#include "support/MathAssertions.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Quat;
using Engine::Vec3;
using Testing::Near;

// Each tween's rows tell which side it played: x for Left, y for Up, z for
// Right, -z for Down, scaled by the tween's number.
std::vector<SideStrenghtPair> MarkedSides(float mark) {
    return {{{mark, 0, 0}, MoveDirection::Left},
            {{0, mark, 0}, MoveDirection::Up},
            {{0, 0, mark}, MoveDirection::Right},
            {{0, 0, -mark}, MoveDirection::Down}};
}

// Reads the side back from the one non-zero axis of the strength. A tween that has not started
// also counts as completed and gives "nothing", so the strength is looked at only while the tween
// runs.
std::string Played(const ShakeSidesTween* tween) {
    if (tween->IsCompleted()) return "nothing";
    const Vec3 s = tween->Strength();
    if (s.x != 0) return "Left";
    if (s.y != 0) return "Up";
    return s.z > 0 ? "Right" : "Down";
}

class MovableTweenControllerTest : public ::testing::Test {
protected:
    MovableTweenControllerTest() {
        Engine::SceneNode* vehicle = test.Scene().CreateNode("red1");
        pivot = vehicle->CreateChild("Pivot");
        body = pivot->CreateChild("Body");
        tile = vehicle->AddComponent<MovableTile>();
        tile->SetPivotRotation(pivot);
        controller = vehicle->AddComponent<MovableTweenController>();
        // Tile and controller know each other: the tile asks the controller for turns, and the
        // controller follows the stops and hits of the tile set on it below.
        tile->SetTweenController(controller);
        drift = vehicle->AddComponent<DriftTween>();
        drift->SetTarget(pivot);
        controller->SetTile(tile);
        controller->SetRotateTween(drift);
        sides = AddShake(1, &MovableTweenController::SetSidesTween);
        push = AddShake(2, &MovableTweenController::SetPushTween);
        stopSides = AddShake(3, &MovableTweenController::SetStopSidesTween);
        stopPush = AddShake(4, &MovableTweenController::SetStopPushTween);
        // A separate list from the four setters above: these are the tweens that SetupTargets
        // points at a new model.
        controller->SetTweens({sides, push, stopSides, stopPush});
        controller->onPush.Subscribe([this](MoveDirection side) { events.push_back("onPush " + Name(side)); });
        controller->onShake.Subscribe([this](MoveDirection side) { events.push_back("onShake " + Name(side)); });
        test.Frames(1);  // first frame: the controller subscribes to the vehicle
    }

    // Takes the setter as a member pointer, so one helper can build each of the four shakes and
    // put it in its own slot.
    ShakeSidesTween* AddShake(float mark, void (MovableTweenController::*set)(ShakeSidesTween*)) {
        auto* tween = tile->GetNode().AddComponent<ShakeSidesTween>();
        tween->SetSides(MarkedSides(mark));
        tween->SetDuration(0.5f);
        tween->SetTarget(body);
        (controller->*set)(tween);
        return tween;
    }

    static std::string Name(MoveDirection side) { return std::string(Engine::EnumName(side)); }

    // The order is side shake, push, stop shake, stop bump; the expected lists in the tests use
    // the same one.
    std::vector<std::string> AllPlayed() const {
        return {Played(sides), Played(push), Played(stopSides), Played(stopPush)};
    }

    Testing::TestLoop test;
    Engine::SceneNode* pivot = nullptr;
    Engine::SceneNode* body = nullptr;
    MovableTile* tile = nullptr;
    MovableTweenController* controller = nullptr;
    DriftTween* drift = nullptr;
    ShakeSidesTween* sides = nullptr;
    ShakeSidesTween* push = nullptr;
    ShakeSidesTween* stopSides = nullptr;
    ShakeSidesTween* stopPush = nullptr;
    std::vector<std::string> events;
};

TEST_F(MovableTweenControllerTest, AVehicleTurnsOnlyForDirectionsAcrossItsModel) {
    struct Case {
        Vec3 direction;
        bool turns;
        float angle;
    };
    // Just inside the limit. The model looks along z, so a direction counts as across while its z
    // part stays below 0.05 in size, and the sign of x then picks 90 or -90.
    const float across = 0.0499f;
    // The square roots keep the slanted directions at unit length, so that z alone is the product
    // with the forward axis.
    const Case cases[] = {
        {{1, 0, 0}, true, 90},
        {{-1, 0, 0}, true, -90},
        {{0, 0, 1}, false, 0},
        {{0, 0, -1}, false, 0},
        {{std::sqrt(1 - 0.05f * 0.05f), 0, 0.05f}, false, 0},  // exactly 0.05 along: aligned
        {{std::sqrt(1 - across * across), 0, across}, true, 90},
        {{-std::sqrt(1 - across * across), 0, -across}, true, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction);
        std::vector<float> turns;
        drift->onTurn.Subscribe([&](float angle) { turns.push_back(angle); });
        EXPECT_EQ(controller->RotateTowards(c.direction), c.turns);
        EXPECT_EQ(turns, c.turns ? std::vector<float>{c.angle} : std::vector<float>{});
        if (c.turns) {
            EXPECT_EQ(controller->TargetRotation(), c.angle);
        }
        // The handler refers to this pass's local list, so it has to go before that list does.
        drift->onTurn.Clear();
        // Returns the model to facing forward, since the next case is judged against its current
        // rotation.
        pivot->SetLocalRotation(Quat::Identity());
    }
}

TEST_F(MovableTweenControllerTest, APositiveTurnBringsTheForwardAxisWhereTheRightAxisWas) {
    // At yaw 90 the model's right axis points along -z, the requested direction. The turn is
    // therefore +90, to yaw 180, and leaves the forward axis on -z.
    pivot->SetLocalEulerAngles({0, 90, 0});  // facing world right
    EXPECT_TRUE(tile->RotateTileTowards({0, 0, -1}, 0.3f));
    // The seconds given to the tile become the duration of the drift.
    EXPECT_EQ(drift->Duration(), 0.3f);
    test.Seconds(0.4f);
    EXPECT_TRUE(Near(pivot->GetLocalRotation() * Vec3::Forward(), {0, 0, -1}));
}

TEST_F(MovableTweenControllerTest, RotateClockwiseTurnsTheModelAtOnce) {
    pivot->SetLocalPosition({0, 0.25f, 1});
    tile->RotateTile();
    // No frame runs in between: this path sets the final pose directly and moves the position with
    // it, from (0, 0.25, 1) to (1, 0.25, 0).
    EXPECT_LT(Quat::Angle(pivot->GetLocalRotation(), Quat::Euler(0, 90, 0)), 1e-3f);
    EXPECT_TRUE(Near(pivot->GetLocalPosition(), {1, 0.25f, 0}));
}

TEST_F(MovableTweenControllerTest, TheStopTweenFollowsHowTheMoveLayAgainstTheVehicle) {
    // The numbers saved at the start of a move: its product with the vehicle's forward axis, the
    // distance travelled and its product with the right axis.
    struct Case {
        const char* what;
        float forward, distance, right;
        std::vector<std::string> played;  // side shake, push, stop shake, stop bump
    };
    const std::string n = "nothing";
    // A forward product beyond 0.05 in size plays the stop bump, Down for forwards and Up for
    // backwards. Otherwise a distance of at least 0.05 also bumps Down. What remains is a blocked
    // move across, which plays the stop shake: Left for a positive right product, Right for zero
    // or less.
    const Case cases[] = {
        {"forwards", 1, 2, 0, {n, n, n, "Down"}},
        {"backwards", -1, 2, 0, {n, n, n, "Up"}},
        {"just along", 0.0501f, 0, 0, {n, n, n, "Down"}},
        {"exactly 0.05 along counts as across", 0.05f, 0, 1, {n, n, "Left", n}},
        {"across after a drift turn", 0, 1, -1, {n, n, n, "Down"}},
        {"across, travelled exactly 0.05", 0, 0.05f, -1, {n, n, n, "Down"}},
        {"across, blocked, pushed to the right", 0, 0, 1, {n, n, "Left", n}},
        {"across, blocked, pushed to the left", 0, 0, -1, {n, n, "Right", n}},
        {"across, blocked, no right product", 0, 0.049f, 0, {n, n, "Right", n}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller->SaveStart({1, 0, 0}, MoveDirection::Right, c.distance, c.forward, c.right);
        // The stop arrives through the tile, so this covers the controller's subscription as well
        // as its choice.
        tile->StopMoving();
        EXPECT_EQ(AllPlayed(), c.played);
        // Lets the 0.5 s tween run out; otherwise it would show up in the next row or hold that
        // row's tween back.
        test.Seconds(0.6f);
    }
}

TEST_F(MovableTweenControllerTest, TheVehiclesStartOfMoveFeedsTheStopChoice) {
    // Facing +x puts the right axis on -z, so the move along +z has a forward product of 0 and a
    // right product of -1. Here the tile works these out itself, where the table test passes them
    // in.
    pivot->SetLocalEulerAngles({0, 90, 0});
    tile->StartMoving({0, 0, 1}, 0, MoveDirection::Up);  // across and blocked: right product -1
    tile->StopMoving();
    EXPECT_EQ(Played(stopSides), "Right");
}

TEST_F(MovableTweenControllerTest, APushDuringTheStopBumpRaisesItsEventButPlaysNoTween) {
    controller->StopPush(1);
    controller->Push(MoveDirection::Up);
    EXPECT_EQ(events, (std::vector<std::string>{"onPush Up"}));
    EXPECT_EQ(Played(push), "nothing");
    // Past the 0.5 s of the stop bump, so the same push now plays.
    test.Seconds(0.6f);
    controller->Push(MoveDirection::Up);
    EXPECT_EQ(Played(push), "Up");
}

TEST_F(MovableTweenControllerTest, OppositeTweensNeverOverlap) {
    struct Case {
        const char* what;
        void (*first)(MovableTweenController&);
        void (*second)(MovableTweenController&);
        std::vector<std::string> played;
    };
    const std::string n = "nothing";
    // The rule is that the first of a pair keeps running and the second is dropped. Push pairs
    // with the stop bump and the side shake with the stop shake; the last row shows that tweens
    // from different pairs run together.
    const Case cases[] = {
        {"stop bump while pushed", [](auto& c) { c.Push(MoveDirection::Down); }, [](auto& c) { c.StopPush(1); },
         {n, "Down", n, n}},
        {"shake while stop-shaking", [](auto& c) { c.StopShake(MoveDirection::Left); },
         [](auto& c) { c.Shake(MoveDirection::Right); }, {n, n, "Left", n}},
        {"stop shake while shaken", [](auto& c) { c.Shake(MoveDirection::Right); },
         [](auto& c) { c.StopShake(MoveDirection::Left); }, {"Right", n, n, n}},
        {"a push and a shake may overlap", [](auto& c) { c.Push(MoveDirection::Up); },
         [](auto& c) { c.Shake(MoveDirection::Left); }, {"Left", "Up", n, n}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.first(*controller);
        c.second(*controller);
        EXPECT_EQ(AllPlayed(), c.played);
        test.Seconds(0.6f);
    }
}

TEST_F(MovableTweenControllerTest, TheForwardProductFormsChooseTheirSides) {
    // Zero is the edge of the product form: Push treats it as not positive and plays Down, while
    // StopPush plays Up for it.
    controller->Push(0.0f);
    EXPECT_EQ(Played(push), "Down");
    test.Seconds(0.6f);
    controller->StopPush(0.0f);
    EXPECT_EQ(Played(stopPush), "Up");
    // Just the push is recorded, since StopPush raises no onPush.
    EXPECT_EQ(events, (std::vector<std::string>{"onPush Down"}));
}

TEST_F(MovableTweenControllerTest, AnExitingVehicleNeitherPushesNorShakesButStillTurns) {
    tile->IsExiting(true);
    controller->Push(MoveDirection::Up);
    controller->Shake(MoveDirection::Left);
    controller->StopPush(1);
    controller->StopShake(MoveDirection::Left);
    // Saved as a forward move, which would play the Down bump at the stop if the vehicle were not
    // exiting.
    controller->SaveStart({0, 0, 1}, MoveDirection::Up, 1, 1, 0);
    tile->StopMoving();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(AllPlayed(), (std::vector<std::string>(4, "nothing")));
    // Turning is exempt from the exit check, because an exiting vehicle still has to steer.
    EXPECT_TRUE(controller->RotateTowards({1, 0, 0}));
}

TEST_F(MovableTweenControllerTest, HitsOnTheVehicleReachTheControllerAsPushOrShake) {
    tile->InteractWithInDirection(MoveDirection::Up, {0, 0, 1});
    // The vehicle faces Up, so a hit travelling Right comes from across and lands on its left
    // side: the shake names the side struck. The hit along its axis above stays a push in its own
    // direction.
    tile->InteractWithInDirection(MoveDirection::Right, {1, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"onPush Up", "onShake Left"}));
}

TEST_F(MovableTweenControllerTest, SetupTargetsPointsEveryListedTweenAtTheChosenModel) {
    Engine::SceneNode* model = pivot->CreateChild("Truck");
    controller->SetupTargets(*model);
    controller->Shake(MoveDirection::Left);
    // A tenth of the 0.5 s shake, early enough for the new model to be tilted.
    test.Seconds(0.05f);
    EXPECT_GT(Quat::Angle(model->GetLocalRotation(), Quat::Identity()), 0.1f);
    // The old target has to stay at rest; if it moved as well, the tween would be driving two
    // models.
    EXPECT_EQ(body->GetLocalRotation(), Quat::Identity());
}

TEST(MovableTweenControllerSetupTest, AControllerWithoutItsVehicleOrTweensIsReported) {
    Testing::TestLoop test;
    Engine::SceneNode* node = test.Scene().CreateNode("blue1");
    auto* controller = node->AddComponent<MovableTweenController>();
    // Capturing has to begin before the first frame, when the controller checks its setup.
    Engine::LogCapture log;
    test.Frames(1);
    // The full list is compared, so the order matters and a third error would fail the test.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"blue1: the movable tween controller is missing one of its five tweens",
                                        "blue1: the movable tween controller has no vehicle"}));
    EXPECT_FALSE(controller->RotateTowards({1, 0, 0}));
    controller->Push(MoveDirection::Up);  // nothing to play, no crash
    // Called directly, since there is no vehicle whose stop could raise it.
    controller->HandleStop();
}

}  // namespace
}  // namespace Kestrel
