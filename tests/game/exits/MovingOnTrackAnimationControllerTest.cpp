/*
 * Checks what a vehicle does once it has left the board: it plays a clip chosen by its facing,
 * drives to its target place while drifting, then reports the end and shakes. The removal event
 * starts the clip, the clip's OnEnd event starts the drive, and the completed position tween
 * settles the vehicle. The fixture writes these steps into a journal, so the tests can compare
 * their order and number. It also runs one frame up front, because the controller listens for the
 * removal only from then on. A last test covers the position tween alone.
 */
#include "game/exits/MovingOnTrackAnimationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/exits/ExitsComponents.h"
#include "game/exits/MovePositionTween.h"
#include "game/feedback/DriftTween.h"
#include "game/feedback/ShakeSidesTween.h"
#include "game/movement/MovableTile.h"
#include "support/MathAssertions.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Vec3;
using Testing::Near;

// The clips' call of OnEnd finds the controller by its registered operations.
const bool kRegistered = [] {
    // Runs once, while the globals are initialised. The registry is static and so lives on after
    // the lambda has returned.
    static Engine::ComponentTypeRegistry registry;
    RegisterExitsComponents(registry);
    return true;
}();

// A short move of the moving child along (forward) or against its facing,
// ending with the call of OnEnd.
Engine::AnimationClip ExitClip(const std::string& name, float along) {
    Engine::AnimationClip clip;
    clip.name = name;
    // The path leads from the node that holds the player, so it must match the names of the child
    // nodes created in the fixture. The track lasts one second.
    clip.tracks.push_back(
        {"Pivot/Moving", Engine::TrackProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {0, 0, along}}}});
    // Placed at the very end of the track, so the drive takes over when the whole offset has been
    // covered.
    clip.events.push_back({1, "OnEnd"});
    return clip;
}

// A vehicle at world (2, 0, 3) facing world +x: node, pivot (the facing),
// moving child (what the clips move) and body.
class MovingOnTrackAnimationControllerTest : public ::testing::Test {
protected:
    MovingOnTrackAnimationControllerTest() {
        (void)kRegistered;
        vehicle = test.Scene().CreateNode("red1");
        vehicle->SetLocalPosition({2, 0, 3});
        pivot = vehicle->CreateChild("Pivot");
        // A yaw of 90 degrees turns the pivot's local z to world +x. A clip that moves the child
        // by 1 along z thus carries it from world x 2 to x 3.
        pivot->SetLocalEulerAngles({0, 90, 0});
        moving = pivot->CreateChild("Moving");
        body = moving->CreateChild("Body");
        tile = vehicle->AddComponent<MovableTile>();
        player = vehicle->AddComponent<Engine::ClipPlayer>();
        player->AddClip(ExitClip("MovingOnTruck2", 1));
        player->AddClip(ExitClip("MovingOnTruck1", -1));
        controller = vehicle->AddComponent<MovingOnTrackAnimationController>();
        forward = vehicle->AddComponent<MovePositionTween>();
        drift = vehicle->AddComponent<DriftTween>();
        drift->SetTarget(pivot);
        shake = vehicle->AddComponent<ShakeSidesTween>();
        shake->SetTarget(body);
        shake->SetDuration(0.2f);
        controller->SetTile(tile);
        controller->SetForwardTween(forward);
        controller->SetDrift(drift);
        controller->SetShakeTween(shake);
        controller->SetNodes(vehicle, pivot, moving);
        // The vehicle has no parent, so this local target is also the world position it ends at.
        controller->SetTarget({10, 0, 0});
        controller->SetDuration(0.4f);

        controller->onEndAnimation.Subscribe([this] { journal.push_back("onEndAnimation"); });
        // Records the state at the moment the drive begins: where the vehicle stands, whether the
        // moving child still has an offset, and whether the clip is still running. A drive that
        // began too early would show up in the journal's text.
        forward->OnStart.Subscribe([this] {
            driveFrom = vehicle->GetPosition();
            movingAtDrive = moving->GetLocalPosition();
            journal.push_back(std::string("drive") + (player->IsPlaying() ? " while the clip plays" : ""));
        });
        drift->onTurn.Subscribe([this](float angle) { journal.push_back("turn " + std::to_string(int(angle))); });
        shake->OnStart.Subscribe([this] { journal.push_back("shake"); });
        test.Frames(1);  // first frame: the controller listens to the vehicle's removal
    }

    // StartMoving gives the tile the direction that Remove then passes on. The MoveDirection stays
    // Right even for a vector pointing to -x, as the clip is chosen by the vector alone.
    void LeaveTheBoardGoing(Vec3 direction) {
        tile->StartMoving(direction, 1, MoveDirection::Right);
        tile->Remove();
    }

    Testing::TestLoop test;
    Engine::SceneNode* vehicle = nullptr;
    Engine::SceneNode* pivot = nullptr;
    Engine::SceneNode* moving = nullptr;
    Engine::SceneNode* body = nullptr;
    MovableTile* tile = nullptr;
    Engine::ClipPlayer* player = nullptr;
    MovingOnTrackAnimationController* controller = nullptr;
    MovePositionTween* forward = nullptr;
    DriftTween* drift = nullptr;
    ShakeSidesTween* shake = nullptr;
    std::vector<std::string> journal;
    // Starting values that no test expects, so a drive that never began cannot pass for one that
    // did.
    Vec3 driveFrom{-1, -1, -1};
    Vec3 movingAtDrive{-1, -1, -1};
};

TEST_F(MovingOnTrackAnimationControllerTest, ALeavingVehiclePlaysItsClipThenDrivesDriftingAndSettles) {
    LeaveTheBoardGoing({1, 0, 0});
    EXPECT_TRUE(player->IsPlaying("MovingOnTruck2"));
    EXPECT_EQ(player->FindClip("MovingOnTruck2")->speed, 2);
    // At speed 2 the one-second clip takes 0.5 s. After 0.4 s it has covered 0.8, so the child is
    // at x 2 + 0.8 = 2.8, and the drive has not begun.
    test.Seconds(0.4f);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Near(moving->GetPosition(), {2.8f, 0, 3}, 0.02f));  // along its facing, at speed 2

    while (player->IsPlaying()) test.Frames(1);
    // The clip moved only the child. Before the drive, the child's offset of 1 passes to the
    // vehicle's node (2 + 1 = 3) and the child returns to zero, so nothing jumps on screen.
    EXPECT_TRUE(Near(driveFrom, {3, 0, 3}, 1e-4f));  // where the clip left it
    EXPECT_EQ(movingAtDrive, Vec3::Zero());
    EXPECT_EQ(journal, (std::vector<std::string>{"drive", "turn -90"}));
    // The drift takes its duration from the drive, so both last equally long.
    EXPECT_EQ(drift->Duration(), 0.4f);

    // Slightly longer than the drive's 0.4 s, so the vehicle has arrived and settled.
    test.Seconds(0.45f);
    EXPECT_TRUE(Near(vehicle->GetLocalPosition(), {10, 0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"drive", "turn -90", "onEndAnimation", "shake"}));
    EXPECT_EQ(shake->Strength(), (Vec3{0, 0, 20}));  // the Left row
}

TEST_F(MovingOnTrackAnimationControllerTest, TheDriveEndsTheAnimationOnlyOnce) {
    LeaveTheBoardGoing({1, 0, 0});
    // Enough for the whole sequence: 0.5 s of clip and 0.4 s of drive.
    test.Seconds(1.5f);
    forward->Execute(true);  // another drive of the same tween
    test.Seconds(1.5f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "onEndAnimation"), 1);
}

// A drive begun again before the first has ended keeps one settle listener:
// the vehicle settles once, and later runs of the same tween settle nothing.
TEST_F(MovingOnTrackAnimationControllerTest, ADriveBegunAgainSettlesOnceAndLeavesNoListener) {
    const std::size_t listenersBefore = forward->OnComplete.Listeners().Count();
    controller->DriveToTargetPlace();
    // Half of the 0.4 s drive, so the second call meets a tween that is still running.
    test.Seconds(0.2f);
    controller->DriveToTargetPlace();
    // The second call must not add a listener on top of the first, or the vehicle would settle
    // twice.
    EXPECT_EQ(forward->OnComplete.Listeners().Count(), listenersBefore + 1);
    test.Seconds(0.5f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "onEndAnimation"), 1);
    EXPECT_EQ(forward->OnComplete.Listeners().Count(), listenersBefore);

    // Runs the tween without the controller; its completion must reach no settle listener any
    // more.
    forward->Execute(true);
    test.Seconds(1.5f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "onEndAnimation"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "shake"), 1);
}

// A truck with nothing to give: the vehicle stays where its clip left it and
// settles there, instead of driving to the origin of the node it hangs under.
TEST_F(MovingOnTrackAnimationControllerTest, WithoutAPlaceTheVehicleSettlesWhereTheClipLeftIt) {
    // Outweighs the target set in the fixture: the journal below has neither a drive nor a turn.
    controller->HasNoPlace();
    LeaveTheBoardGoing({1, 0, 0});
    while (player->IsPlaying()) test.Frames(1);
    test.Seconds(1);
    EXPECT_TRUE(Near(vehicle->GetPosition(), {3, 0, 3}, 1e-4f));
    EXPECT_EQ(journal, (std::vector<std::string>{"onEndAnimation", "shake"}));
}

// The sign of the dot product of facing and direction decides. Yaw 90 faces +x, so the directions
// +x and -x give 1 and -1. Yaw 0 faces +z: +x gives exactly 0 and counts as backward, while {0.1,
// 0, 0.01} gives 0.01 and is forward, however small.
TEST_F(MovingOnTrackAnimationControllerTest, TheClipFollowsTheFacingAgainstTheLastMove) {
    struct Case {
        float facingYaw;
        Vec3 direction;
        const char* clip;
    };
    const Case cases[] = {
        {90, {1, 0, 0}, "MovingOnTruck2"},
        {90, {-1, 0, 0}, "MovingOnTruck1"},
        {0, {1, 0, 0}, "MovingOnTruck1"},  // perpendicular: a dot product of exactly 0
        {0, {0.1f, 0, 0.01f}, "MovingOnTruck2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.facingYaw << " " << c.direction);
        // A clip that is still playing would make the next Play do nothing, and the case would see
        // the previous clip.
        player->Stop();
        pivot->SetLocalEulerAngles({0, c.facingYaw, 0});
        controller->Play(c.direction);
        EXPECT_TRUE(player->IsPlaying(c.clip));
    }
}

TEST_F(MovingOnTrackAnimationControllerTest, ARemovalWithoutDirectionPlaysNothingAndKeepsListening) {
    tile->Remove();  // never moved: no direction
    EXPECT_FALSE(player->IsPlaying());
    // The removal without a direction has not used up the vehicle's single run, so this one still
    // plays its clip.
    LeaveTheBoardGoing({-1, 0, 0});
    EXPECT_TRUE(player->IsPlaying("MovingOnTruck1"));
}

TEST_F(MovingOnTrackAnimationControllerTest, TheSequenceRunsOncePerVehicle) {
    LeaveTheBoardGoing({1, 0, 0});
    test.Seconds(1.5f);
    // Raises the removal event by hand with a valid direction, so only the finished run can keep
    // the clip from playing.
    tile->onRemoveFromMap({1, 0, 0});
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(MovingOnTrackAnimationControllerTest, ASecondClipWhileOnePlaysIsIgnored) {
    // The explicit string_view picks the overload that takes a clip name rather than a direction.
    controller->Play(std::string_view("MovingOnTruck2"));
    test.Seconds(0.25f);
    controller->Play(std::string_view("MovingOnTruck1"));
    EXPECT_TRUE(player->IsPlaying("MovingOnTruck2"));
    // 0.25 s and 0.3 s make 0.55 s, past the 0.5 s the first clip takes. The second clip was not
    // queued to follow it, or the child would be away from zero.
    test.Seconds(0.3f);
    EXPECT_EQ(moving->GetLocalPosition(), Vec3::Zero());  // back to where the first clip began
}

TEST_F(MovingOnTrackAnimationControllerTest, AClipThatCannotPlayStillSendsTheVehicleToItsPlace) {
    // No clip of this name was added, so there is also no OnEnd to start the drive; the controller
    // has to start it itself.
    controller->backwardAnimationName = "Reverse";
    Engine::LogCapture log;
    LeaveTheBoardGoing({-1, 0, 0});
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"red1 has no animation clip named Reverse",
                                        "red1 has no animation clip named Reverse"}));
    // No time is spent on a clip, so 0.5 s covers the whole 0.4 s drive.
    test.Seconds(0.5f);
    EXPECT_TRUE(Near(vehicle->GetLocalPosition(), {10, 0, 0}));
}

TEST(MovingOnTrackWithoutPlayerTest, IsReportedAndRemoved) {
    (void)kRegistered;
    Testing::TestLoop test;
    Engine::SceneNode* node = test.Scene().CreateNode("red2");
    auto* tile = node->AddComponent<MovableTile>();
    auto* controller = node->AddComponent<MovingOnTrackAnimationController>();
    controller->SetTile(tile);
    // Lets the controller start listening to the tile before the removal.
    test.Frames(1);
    Engine::LogCapture log;
    tile->StartMoving({1, 0, 0}, 1, MoveDirection::Right);
    tile->Remove();
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), (std::vector<std::string>{"Nio componentn Animation found"}));
    // The component is gone after the next frame; its node stays, so it can still be asked.
    test.Frames(1);
    EXPECT_EQ(node->GetComponent<MovingOnTrackAnimationController>(), nullptr);
}

TEST(MovePositionTweenTest, MovesItsOwnNodeLocallyOrInTheWorld) {
    Testing::TestLoop test;
    Engine::SceneNode* parent = test.Scene().CreateNode("Container");
    // Raises the parent by 5 so that the two modes differ: the local move ends at world y 7, the
    // world move at y 2.
    parent->SetLocalPosition({0, 5, 0});
    for (bool local : {true, false}) {
        SCOPED_TRACE(local);
        Engine::SceneNode* node = parent->CreateChild("Car");
        node->SetLocalPosition(Vec3::Zero());
        auto* tween = node->AddComponent<MovePositionTween>();
        tween->SetLocalMove(local);
        tween->SetTarget(Vec3{1, 2, 3}).SetDuration(0.5f).Execute(true);
        // Halfway through the 0.5 s move; the further 0.3 s take it past the end.
        test.Seconds(0.25f);
        EXPECT_FALSE(tween->IsCompleted());
        test.Seconds(0.3f);
        EXPECT_TRUE(tween->IsCompleted());
        EXPECT_TRUE(Near(local ? node->GetLocalPosition() : node->GetPosition(), {1, 2, 3}));
    }
}

}  // namespace
}  // namespace Kestrel
