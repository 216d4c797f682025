/*
 * Drives a small state machine that picks animation clips by boolean parameters, and checks both
 * the current state and what the clip player does. The fixture builds an inactive node with two
 * states, two clips and one parameter; activating the node enters a state, and SetBool then
 * follows the transitions whose conditions hold. State changes are visible as soon as SetBool
 * returns, while poses need the test loop to advance time. The last test builds the same kind of
 * set-up from scene JSON.
 */
#include "engine/animation/AnimationStateController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

// Moves the node along x between two keys, at 0 and 0.5 s, so a test that runs for 0.6 s sees the
// end pose.
AnimationClip SlideClip(std::string name, float fromX, float toX) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.tracks.push_back({"", TrackProperty::LocalPosition, {{0, {fromX, 0, 0}}, {0.5f, {toX, 0, 0}}}});
    return clip;
}

AnimationTransition When(std::string from, std::string to, bool isOpen) {
    return {std::move(from), std::move(to), {{"IsOpen", isOpen}}};
}

// A window's animation: closed until IsOpen, open while it holds.
class AnimationStateControllerTest : public ::testing::Test {
protected:
    AnimationStateControllerTest() {
        node = test.Scene().CreateNode("Window");
        // The node stays inactive until everything is configured, because enabling is what enters
        // a state. Each test activates it after adding its own states and transitions.
        node->SetActive(false);
        player = node->AddComponent<ClipPlayer>();
        player->AddClip(SlideClip("Open", 0, 1));
        player->AddClip(SlideClip("Close", 1, 0));
        controller = node->AddComponent<AnimationStateController>();
        controller->AddParameter("IsOpen", false);
        // The first state added is the one entered by default. States and clips have separate
        // names: the state Closed plays the clip Close.
        controller->AddState("Closed", "Close");
        controller->AddState("Opened", "Open");
        controller->AddTransition(When("Closed", "Opened", true));
        controller->AddTransition(When("Opened", "Closed", false));
    }

    Testing::TestLoop test;
    SceneNode* node = nullptr;
    ClipPlayer* player = nullptr;
    AnimationStateController* controller = nullptr;
};

TEST_F(AnimationStateControllerTest, EnablingEntersTheFirstStateAndPlaysItsClip) {
    node->SetActive(true);
    EXPECT_EQ(controller->CurrentState(), "Closed");
    EXPECT_TRUE(player->IsPlaying("Close"));
}

TEST_F(AnimationStateControllerTest, TheParameterSwitchesBetweenTheStatesAndTheirClips) {
    node->SetActive(true);
    controller->SetBool("IsOpen", true);
    EXPECT_EQ(controller->CurrentState(), "Opened");
    EXPECT_TRUE(player->IsPlaying("Open"));
    test.Seconds(0.6f);
    EXPECT_EQ(node->GetLocalPosition(), (Vec3{1, 0, 0}));

    controller->SetBool("IsOpen", false);
    EXPECT_EQ(controller->CurrentState(), "Closed");
    EXPECT_FALSE(controller->GetBool("IsOpen"));
    test.Seconds(0.6f);
    EXPECT_EQ(node->GetLocalPosition(), (Vec3{0, 0, 0}));
}

TEST_F(AnimationStateControllerTest, SettingAValueThatOpensNoTransitionKeepsTheClipPlaying) {
    node->SetActive(true);
    controller->SetBool("IsOpen", true);
    test.Seconds(0.25f);
    controller->SetBool("IsOpen", true);
    // A restart would have put the time back to about 0. The limit lies a little under the 0.25 s
    // played, which leaves room for the size of the frame steps.
    EXPECT_GT(player->Time(), 0.2f);  // not restarted
}

TEST_F(AnimationStateControllerTest, AParameterSetBeforeEnablingIsFollowedWhenEnabled) {
    // The value is kept while the node is inactive. Enabling then starts in Closed and moves on to
    // Opened at once, with no further SetBool.
    controller->SetBool("IsOpen", true);
    node->SetActive(true);
    EXPECT_EQ(controller->CurrentState(), "Opened");
    EXPECT_TRUE(player->IsPlaying("Open"));
}

TEST_F(AnimationStateControllerTest, TheNamedDefaultStateIsEnteredFirst) {
    controller->SetDefaultState("Opened");
    // This transition starts from any state but needs IsOpen to be true, so it stays shut here and
    // cannot undo the move to Closed.
    controller->AddTransition(When("", "Opened", true));
    node->SetActive(true);
    EXPECT_EQ(controller->CurrentState(), "Closed");  // IsOpen false sends it on at once
    EXPECT_TRUE(player->IsPlaying("Close"));
}

TEST_F(AnimationStateControllerTest, AnAnyStateTransitionLeavesEveryOtherState) {
    controller->AddState("Hidden", "");
    controller->AddParameter("Hide", false);
    controller->AddTransition({"", "Hidden", {{"Hide", true}}});
    node->SetActive(true);
    controller->SetBool("IsOpen", true);
    // IsOpen is still true, so the controller is in Opened when the transition from any state
    // takes it to Hidden.
    controller->SetBool("Hide", true);
    EXPECT_EQ(controller->CurrentState(), "Hidden");
    EXPECT_TRUE(player->IsPlaying("Open"));  // a state without a clip leaves the pose alone
}

TEST_F(AnimationStateControllerTest, ACycleOfOpenTransitionsStops) {
    // With IsOpen true, both Closed to Opened and Opened to Closed are now open. Following them
    // has to be cut off, or SetBool would never return; which of the two states it ends in is left
    // open.
    controller->AddTransition(When("Opened", "Closed", true));
    node->SetActive(true);
    controller->SetBool("IsOpen", true);
    EXPECT_FALSE(controller->CurrentState().empty());
}

TEST_F(AnimationStateControllerTest, UnknownParametersAndStatesAreLogged) {
    controller->AddTransition(When("Opened", "Gone", true));
    node->SetActive(true);
    // Capturing starts after the node is enabled, so the list below holds only messages from the
    // calls that follow.
    LogCapture log;
    controller->SetBool("IsShut", true);
    EXPECT_FALSE(controller->GetBool("IsShut"));
    controller->SetBool("IsOpen", true);
    // Reading the unknown parameter gives false and adds no entry of its own: the list has one
    // message for IsShut and one for the missing state.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Window has no animation parameter named IsShut",
                                        "Window: a transition leads to Gone, which is not one of its states"}));
    // A transition to an unknown state is not taken, so the controller stays where the last valid
    // one led.
    EXPECT_EQ(controller->CurrentState(), "Opened");
}

TEST(AnimationStateControllerSceneDataTest, StatesParametersAndTransitionsAreAuthoredInSceneFiles) {
    Testing::TestLoop test;
    ComponentTypeRegistry types;
    // The component types have to be registered before the scene is loaded, since the JSON names
    // them only by their type strings.
    RegisterAnimationComponents(types);
    // Stands in for the file system: one path returns the scene text, and any other is reported as
    // absent.
    ContentLibrary library(test.Loop(), types, [](const std::string& path) -> std::optional<std::string> {
        if (path != "scenes/window.json") return std::nullopt;
        return R"({"format": 1, "nodes": [{"name": "Window", "components": [
            {"type": "ClipPlayer", "fields": {"_clips": [
                {"name": "Open", "tracks": [{"property": "LocalScale",
                    "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.2, "value": [1, 1, 1]}]}]},
                {"name": "Close", "tracks": [{"property": "LocalScale",
                    "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.2, "value": [0, 0, 0]}]}]}]}},
            {"type": "AnimationStateController", "fields": {
                "_parameters": [{"name": "IsOpen", "value": false}],
                "_states": [{"name": "Closed", "clip": "Close"}, {"name": "Open", "clip": "Open"}],
                "_transitions": [
                    {"from": "Closed", "to": "Open", "conditions": [{"parameter": "IsOpen", "value": true}]},
                    {"from": "Open", "to": "Closed", "conditions": [{"parameter": "IsOpen", "value": false}]}]}}]}]})";
    });
    library.AddScene("Window", "scenes/window.json");
    ASSERT_TRUE(test.Loop().LoadSceneNow("Window"));
    SceneNode* window = test.Scene().Find("Window");
    auto* controller = window->GetComponent<AnimationStateController>();
    ASSERT_NE(controller, nullptr);
    // The node is active as loaded, so the controller has already entered its first state without
    // a call to SetActive.
    EXPECT_EQ(controller->CurrentState(), "Closed");
    controller->SetBool("IsOpen", true);
    // The clips last 0.2 s, so after 0.3 s the scale has reached the last key of Open.
    test.Seconds(0.3f);
    EXPECT_EQ(controller->CurrentState(), "Open");
    EXPECT_EQ(window->GetLocalScale(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace Kestrel::Engine
