// The edge cases of the transform tweens that a single forwards-and-backwards run does not show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneNode.h"
#include "game/support/InterfaceContent.h"
#include "game/tweens/ChangePositionToTransformTween.h"
#include "game/tweens/ChangeScaleTween.h"
#include "game/tweens/ShakeRotationTween.h"

namespace Kestrel {
namespace {

class TweenEdgeCasesTest : public ::testing::Test {
protected:
    // The returned node belongs to the loaded scene in content. One frame has already run, so the
    // component's first-frame work is over when a test calls Execute.
    Engine::SceneNode& Load(const std::string& components, const std::string& placement = "") {
        EXPECT_TRUE(content.LoadScene(R"({"format": 1, "nodes": [
            {"name": "Target", )" + placement + R"( "components": [)" + components + R"(]},
            {"name": "Goal", "id": "goal", "position": [4, 0, 0]}]})"));
        content.loop.Frames(1);
        return *content.Active().Find("Target");
    }

    Testing::InterfaceContent content;
    std::vector<std::string> events;
};

TEST_F(TweenEdgeCasesTest, AnInterruptedScaleRunWithoutOverrideRestartsFromWhereItBegan) {
    Engine::SceneNode& node = Load(R"({"type": "ChangeScaleTween", "fields": {
        "_startScale": [1, 1, 1], "_targetScale": [3, 3, 3], "_duration": 1, "_easeType": "Linear"}})");
    auto* tween = node.GetComponent<ChangeScaleTween>();
    // The scale goes from 1 to 3 in 1 s and so stands at 2 after 0.5 s. Without the rewind the
    // second run would start from 2.
    tween->Execute(true);
    content.loop.Seconds(0.5f);
    EXPECT_NEAR(node.GetLocalScale().x, 2, 1e-3f);
    tween->Execute(true);
    EXPECT_NEAR(node.GetLocalScale().x, 1, 1e-3f);  // rewound to where the interrupted run began
    content.loop.Seconds(1.1f);
    EXPECT_NEAR(node.GetLocalScale().x, 3, 1e-3f);
}

TEST_F(TweenEdgeCasesTest, AMoveToAnotherNodeGoesWhereThatNodeWasAtTheCall) {
    Engine::SceneNode& node = Load(R"({"type": "ChangePositionToTransformTween", "fields": {
        "target": "goal", "_duration": 1, "_easeType": "Linear"}})");
    node.GetComponent<ChangePositionToTransformTween>()->Execute(true);
    // The goal moves after Execute but before the first frame of the run. Arriving at x = 4, z = 0
    // shows that the target was read during the call; a tween that followed the node would end at
    // z = 9.
    content.Active().Find("Goal")->SetPosition({0, 0, 9});
    content.loop.Seconds(1.1f);
    EXPECT_NEAR(node.GetPosition().x, 4, 1e-3f);
    EXPECT_NEAR(node.GetPosition().z, 0, 1e-3f);
}

TEST_F(TweenEdgeCasesTest, AShakeCountOfThreePlaysThreeShakesWithPausesAndCompletesOnce) {
    Engine::SceneNode& node = Load(R"({"type": "ShakeRotationTween", "fields": {
        "_strength": [0, 0, 20], "_bounceCount": 5, "_loopCount": 3, "_delayBetweenLoop": 0.5,
        "_duration": 0.25, "_easeType": "Linear"}})");
    auto* tween = node.GetComponent<ShakeRotationTween>();
    tween->OnStart.Subscribe([this] { events.push_back("start"); });
    tween->OnComplete.Subscribe([this] { events.push_back("complete"); });
    tween->Execute(true);
    // Shakes of 0.25 s with pauses of 0.5 s begin at 0, 0.75 and 1.5 s, and the last ends at 1.75
    // s. The checks fall at 0.3, 0.7, 0.9 and 1.9 s, clear of those moments.
    content.loop.Seconds(0.3f);
    EXPECT_EQ(tween->ShakesPlayed(), 1);
    content.loop.Seconds(0.4f);  // in the pause
    EXPECT_EQ(events.size(), 1u);
    content.loop.Seconds(0.2f);  // the second shake has begun
    EXPECT_EQ(events.size(), 2u);
    content.loop.Seconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start", "start", "complete"}));
    EXPECT_TRUE(tween->IsCompleted());
    // The count covers the whole life: one more Execute is one shake, then complete.
    tween->Execute(true);
    content.loop.Seconds(0.3f);
    // The new shake adds a start of its own, so a complete in last place belongs to this run.
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(tween->ShakesPlayed(), 4);
}

TEST_F(TweenEdgeCasesTest, AShakeRunOnADeactivatedNodeStopsAndStaysUncompleted) {
    Engine::SceneNode& node = Load(R"({"type": "ShakeRotationTween", "fields": {
        "_strength": [0, 0, 20], "_loopCount": 3, "_delayBetweenLoop": 0.5, "_duration": 0.25}})");
    auto* tween = node.GetComponent<ShakeRotationTween>();
    tween->Execute(true);
    // No frame has run yet, so the single shake in ShakesPlayed was counted by Execute itself.
    // Three shakes would need 1.75 s; the 2 s below would show the later ones if the run went on.
    node.SetActive(false);
    content.loop.Seconds(2);
    EXPECT_EQ(tween->ShakesPlayed(), 1);
    EXPECT_FALSE(tween->IsCompleted());
}

}  // namespace
}  // namespace Kestrel
