/*
 * Plays small hand-built clips through a ClipPlayer on a node and checks poses, event calls,
 * speeds and log messages. Simulated time comes from TestLoop: a test adds a clip, calls Play,
 * lets some seconds pass and then reads the nodes. Events reach a listener component on the
 * player's own node by operation name, and the listener records the order of the calls and the
 * child's position at each. Most tests share a fixture whose player already holds the clip
 * "Drive"; the last one loads a player and its clip from scene JSON instead.
 */
#include "engine/animation/ClipPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationComponents.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Quat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/MathAssertions.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

using Testing::Near;

// Writes down the clip calls it receives, with where the moving child stood
// at that moment.
class ClipListener : public Component {
public:
    // The strings here are what a clip event names as its operation, so an event reaches the
    // method through this table and not through the C++ name.
    static void Describe(TypeDescription<ClipListener>& type) {
        type.Operation("OnEnd", &ClipListener::OnEnd);
        type.Operation("OnHalfway", &ClipListener::OnHalfway);
        type.Operation("StopPlayer", &ClipListener::StopPlayer);
    }

    void OnEnd() { Write("OnEnd"); }
    void OnHalfway() { Write("OnHalfway"); }
    void StopPlayer() {
        Write("StopPlayer");
        // Stops the player from inside one of its own event calls, while later events of the same
        // frame may still be waiting.
        GetNode().GetComponent<ClipPlayer>()->Stop();
    }

    std::vector<std::string> calls;
    // Filled only when the node has a child named Child, so it can be shorter than calls; with the
    // child present, entry i belongs to calls[i].
    std::vector<Vec3> childAt;

private:
    void Write(const char* name) {
        calls.push_back(name);
        if (SceneNode* child = GetNode().Find("Child")) childAt.push_back(child->GetLocalPosition());
    }
};

// Registering declares the listener's operations to the clip player.
const bool kRegistered = [] {
    // Static, so the registry outlives the lambda that fills it.
    static ComponentTypeRegistry registry;
    registry.Register<ClipListener>();
    return true;
}();

// One second long, with values that are easy to check: at time t the child stands at x = 2t and is
// turned 90t degrees about y. The scale track has an empty path, which means the player's own
// node, and ends early at 0.5 s. The events are listed last first, so tests using this clip also
// depend on the player ordering them.
AnimationClip DriveClip() {
    AnimationClip clip;
    clip.name = "Drive";
    clip.tracks.push_back({"Child", TrackProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {2, 0, 0}}}});
    clip.tracks.push_back({"Child", TrackProperty::LocalRotation, {{0, {0, 0, 0}}, {1, {0, 90, 0}}}});
    clip.tracks.push_back({"", TrackProperty::LocalScale, {{0, {1, 1, 1}}, {0.5f, {2, 2, 2}}}});
    clip.events.push_back({1, "OnEnd"});
    clip.events.push_back({0.5f, "OnHalfway"});
    return clip;
}

class ClipPlayerTest : public ::testing::Test {
protected:
    // The player and the listener sit on the same node, because events are looked up among the
    // components of the player's node. Child must carry exactly this name, as the tracks and the
    // listener both find it by name.
    ClipPlayerTest() {
        (void)kRegistered;
        node = test.Scene().CreateNode("Car");
        child = node->CreateChild("Child");
        player = node->AddComponent<ClipPlayer>();
        listener = node->AddComponent<ClipListener>();
        player->AddClip(DriveClip());
    }

    Testing::TestLoop test;
    SceneNode* node = nullptr;
    SceneNode* child = nullptr;
    ClipPlayer* player = nullptr;
    ClipListener* listener = nullptr;
};

TEST_F(ClipPlayerTest, TracksMoveTheirNodesBetweenKeysAndHoldTheLastKey) {
    ASSERT_TRUE(player->Play("Drive"));
    EXPECT_TRUE(player->IsPlaying("Drive"));
    test.Seconds(0.25f);
    // A quarter of the way: 0.25 * 2 = 0.5 in x and 0.25 * 90 = 22.5 degrees. The scale track
    // lasts only 0.5 s, so it is already halfway, at 1.5.
    EXPECT_TRUE(Near(child->GetLocalPosition(), {0.5f, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(child->GetLocalEulerAngles(), {0, 22.5f, 0}, 1e-2f));
    EXPECT_TRUE(Near(node->GetLocalScale(), {1.5f, 1.5f, 1.5f}, 1e-4f));

    test.Seconds(0.5f);
    EXPECT_TRUE(Near(node->GetLocalScale(), {2, 2, 2}));  // its track ended at 0.5 s

    // 1.25 s in total, past the last key at 1 s, so the clip has ended by itself.
    test.Seconds(0.5f);
    EXPECT_FALSE(player->IsPlaying());
    // Compared exactly: the last frame overshoots 1 s, yet the pose must be the last key's value
    // and not one extrapolated beyond it.
    EXPECT_EQ(child->GetLocalPosition(), (Vec3{2, 0, 0}));
    EXPECT_LT(Quat::Angle(child->GetLocalRotation(), Quat::Euler(0, 90, 0)), 1e-3f);
}

TEST_F(ClipPlayerTest, EventsRunOnceInTimeOrderAfterThePoseOfTheirFrame) {
    player->Play("Drive");
    test.Seconds(2);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnHalfway", "OnEnd"}));
    ASSERT_EQ(listener->childAt.size(), 2u);
    // The event runs after the pose of its frame is applied. A frame rarely lands on 0.5 s
    // exactly, so x is 2 * 0.5 = 1 or slightly more; a smaller value would mean the event ran
    // before the pose.
    EXPECT_GE(listener->childAt[0].x, 1.0f);           // the frame that passed 0.5 s
    EXPECT_EQ(listener->childAt[1], (Vec3{2, 0, 0}));  // the end pose exactly
}

TEST_F(ClipPlayerTest, SpeedShortensThePlayback) {
    // At speed 2 the one-second clip lasts 0.5 s, so 0.45 s is still inside it (clip time 0.9) and
    // 0.55 s is past its end.
    ASSERT_TRUE(player->SetSpeed("Drive", 2));
    player->Play("Drive");
    test.Seconds(0.45f);
    EXPECT_TRUE(player->IsPlaying());
    test.Seconds(0.1f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(listener->calls.back(), "OnEnd");
}

TEST_F(ClipPlayerTest, StoppingLeavesTheNodesWhereTheClipPutThemAndRunsNoMoreEvents) {
    player->Play("Drive");
    test.Seconds(0.25f);
    // Stopped at 0.25 s, before the first event at 0.5 s, so the 1.5 s that follow would show up
    // as two calls if the clip were still running.
    player->Stop();
    const Vec3 stoppedAt = child->GetLocalPosition();
    test.Seconds(1.5f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(child->GetLocalPosition(), stoppedAt);
    EXPECT_TRUE(listener->calls.empty());
}

TEST_F(ClipPlayerTest, AnEventThatStopsThePlayerEndsTheRunOfEventsOfItsFrame) {
    AnimationClip clip;
    clip.name = "Short";
    // Both events fall due in the same frame and keep their authored order, so StopPlayer runs
    // first. The player has to notice the stop between two events, not just at the next frame. The
    // clip has no tracks, so events alone are enough to make it play.
    clip.events = {{0.1f, "StopPlayer"}, {0.1f, "OnEnd"}};
    player->AddClip(clip);
    player->Play("Short");
    test.Seconds(1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"StopPlayer"}));
}

TEST_F(ClipPlayerTest, PlayingAgainStartsOverFromTheFirstKey) {
    player->Play("Drive");
    test.Seconds(0.75f);
    player->Play("Drive");
    // No frame has run since Play, so Play itself must apply the first keys; otherwise the child
    // would still stand near x = 1.5.
    EXPECT_EQ(child->GetLocalPosition(), (Vec3{0, 0, 0}));  // the start pose at once
    test.Seconds(2);
    // The first OnHalfway is from the run cut off at 0.75 s, which never reached its OnEnd; the
    // other two calls are from the full second run.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnHalfway", "OnHalfway", "OnEnd"}));
}

TEST_F(ClipPlayerTest, KeysAndEventsAuthoredOutOfOrderPlayInTimeOrder) {
    AnimationClip clip;
    clip.name = "Shuffled";
    // The key at 1 s comes before the key at 0 s. In time order the child goes from 0 to 4, so at
    // 0.5 s it is at 2.
    clip.tracks.push_back({"Child", TrackProperty::LocalPosition, {{1, {4, 0, 0}}, {0, {0, 0, 0}}}});
    clip.events = {{1, "OnEnd"}, {0.5f, "OnHalfway"}};
    player->AddClip(clip);
    player->Play("Shuffled");
    test.Seconds(0.5f);
    EXPECT_TRUE(Near(child->GetLocalPosition(), {2, 0, 0}, 1e-3f));
    test.Seconds(1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnHalfway", "OnEnd"}));
}

TEST_F(ClipPlayerTest, ALoopingClipStartsAgainAndRunsItsEventsEveryPass) {
    AnimationClip clip = DriveClip();
    // Given its own name, so that it does not share one with the fixture's Drive.
    clip.name = "Loop";
    clip.loop = true;
    player->AddClip(clip);
    player->Play("Loop");
    // Two whole passes and 0.6 s of a third: events fall at 0.5, 1, 1.5, 2 and 2.5 s, which makes
    // five calls, and the child is at 0.6 * 2 = 1.2.
    test.Seconds(2.6f);
    EXPECT_TRUE(player->IsPlaying("Loop"));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnHalfway", "OnEnd", "OnHalfway", "OnEnd", "OnHalfway"}));
    // The tolerance of 0.05 equals 0.025 s of clip time, room for the frames not adding up to
    // exactly 2.6 s.
    EXPECT_TRUE(Near(child->GetLocalPosition(), {1.2f, 0, 0}, 0.05f));
}

TEST_F(ClipPlayerTest, AnInactiveNodeHoldsThePlayback) {
    player->Play("Drive");
    test.Seconds(0.25f);
    node->SetActive(false);
    // Longer than the 0.75 s the clip has left, so if time counted while the node is inactive, the
    // clip would be over and both events would have run.
    test.Seconds(2);
    node->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("Drive"));
    EXPECT_TRUE(listener->calls.empty());
}

TEST_F(ClipPlayerTest, AnUnknownClipIsLoggedAndChangesNothing) {
    player->Play("Drive");
    LogCapture log;
    EXPECT_FALSE(player->Play("Fly"));
    // A failed Play must not stop or replace the clip that is already running.
    EXPECT_TRUE(player->IsPlaying("Drive"));
    EXPECT_FALSE(player->SetSpeed("Fly", 2));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Car has no animation clip named Fly", "Car has no animation clip named Fly"}));
}

TEST_F(ClipPlayerTest, SpeedsThatWouldNeverEndAClipAreRefused) {
    // NaN needs its own care, since it compares false with everything and slips through a plain
    // "speed <= 0" test; infinity is positive and needs a check of its own too.
    for (float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(speed);
        // A fresh capture for each speed, so the count below is one warning per refused call.
        LogCapture log;
        EXPECT_FALSE(player->SetSpeed("Drive", speed));
        // The refused value must not be stored: the clip keeps the speed of 1 it had.
        EXPECT_EQ(player->FindClip("Drive")->speed, 1.0f);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
}

TEST_F(ClipPlayerTest, AnAuthoredSpeedThatIsNotPositivePlaysAtSpeedOne) {
    AnimationClip clip = DriveClip();
    clip.name = "Stuck";
    clip.speed = 0;
    player->AddClip(clip);
    // Capturing starts after AddClip, so the expected warning has to come from Play.
    LogCapture log;
    player->Play("Stuck");
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"Car: clip Stuck has speed 0; it plays at speed 1"}));
    test.Seconds(1.1f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, MissingNodesAndOperationsAreLoggedAndTheRestPlays) {
    AnimationClip clip;
    clip.name = "Broken";
    // The node has no Wheel, so this track is skipped with a warning while the track for Child
    // after it still runs. One message is expected for the whole playback, not one per frame.
    clip.tracks.push_back({"Wheel", TrackProperty::LocalPosition, {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}}});
    clip.tracks.push_back({"Child", TrackProperty::LocalPosition, {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}}});
    // Honk is logged as an error and does not end the frame's run of events, unlike a stop: OnEnd,
    // due at the same time, is still called.
    clip.events = {{0.2f, "Honk"}, {0.2f, "OnEnd"}};
    player->AddClip(clip);
    LogCapture log;
    player->Play("Broken");
    test.Seconds(0.5f);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"Car: clip Broken animates Wheel, which is not below the player"}));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Car: clip Broken calls Honk, which no component on the node has"}));
    EXPECT_EQ(child->GetLocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnEnd"}));
}

TEST(ClipPlayerSceneDataTest, ClipsAreAuthoredInSceneFiles) {
    Testing::TestLoop test;
    ComponentTypeRegistry types;
    RegisterAnimationComponents(types);
    types.Register<ClipListener>();
    // Stands in for the file system: one path yields the scene text and any other yields nothing.
    // The JSON sets the player's clips through its "_clips" field, and the types named in it must
    // be registered before the scene loads.
    ContentLibrary library(test.Loop(), types, [](const std::string& path) -> std::optional<std::string> {
        if (path != "scenes/car.json") return std::nullopt;
        return R"({"format": 1, "nodes": [{"name": "Car", "components": [
            {"type": "ClipPlayer", "fields": {"_clips": [{"name": "MovingOnTruck2", "speed": 2, "tracks": [
                {"path": "Child", "property": "LocalPosition", "keys": [
                    {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 3]}]}],
                "events": [{"time": 1, "operation": "OnEnd"}]}]}},
            {"type": "ClipListener"}],
            "children": [{"name": "Child"}]}]})";
    });
    library.AddScene("Car", "scenes/car.json");
    ASSERT_TRUE(test.Loop().LoadSceneNow("Car"));
    SceneNode* car = test.Scene().Find("Car");
    auto* player = car->GetComponent<ClipPlayer>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->Play("MovingOnTruck2"));
    // The authored speed of 2 plays the one-second clip in 0.5 s, so 0.55 s is past the end only
    // if that speed was read from the file.
    test.Seconds(0.55f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(car->Find("Child")->GetLocalPosition(), (Vec3{0, 0, 3}));
    EXPECT_EQ(car->GetComponent<ClipListener>()->calls, (std::vector<std::string>{"OnEnd"}));
}

}  // namespace
}  // namespace Kestrel::Engine
