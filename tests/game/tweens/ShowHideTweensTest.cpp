// The show, hide, delay, decor, bounce and sprite tweens and their edge cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneNode.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/support/InterfaceContent.h"
#include "game/tweens/BounceTween.h"
#include "game/tweens/DelayTween.h"
#include "game/tweens/DisableDecorTween.h"
#include "game/tweens/EnableObjectByMovingTween.h"
#include "game/tweens/EnableObjectByScaleTween.h"
#include "game/tweens/SpriteAlphaTween.h"
#include "support/MathAssertions.h"

namespace Kestrel {
namespace {

using Engine::Vec3;
using Testing::Near;

// Each case loads a small scene from JSON, runs the loop for a stretch of game time and looks at
// the node. Waits are a little longer than the tween's duration, such as 0.6 s for 0.5 s, so that
// frame rounding cannot leave a tween unfinished.
class ShowHideTweensTest : public ::testing::Test {
protected:
    // Takes the JSON of the nodes alone and wraps it in a scene document. The one frame lets
    // creation and first-frame hooks run before the test acts; the answer is the first root node.
    Engine::SceneNode& Load(const std::string& nodes) {
        EXPECT_TRUE(content.LoadScene(R"({"format": 1, "nodes": [)" + nodes + "]}"));
        content.loop.Frames(1);
        return *content.Active().GetRoot(0);
    }
    template <class T>
    void Record(T& component) {
        // Both events go into one list, so their order is checked as well as their number. Only
        // events raised after this call are seen.
        component.OnStarted.Subscribe([this] { events.push_back("started"); });
        component.OnCompleted.Subscribe([this] { events.push_back("completed"); });
    }

    Testing::InterfaceContent content;
    std::vector<std::string> events;
};

constexpr const char* kMover = R"({"name": "Panel", "components": [{"type": "EnableObjectByMovingTween", "fields": {
    "_duration": 0.5, "_startPosition": [0, -5, 0], "_endPosition": [0, 0, 0],
    "_easingTypeOnEnable": "Linear", "_easingTypeOnDisable": "Linear"}}]})";

TEST_F(ShowHideTweensTest, MovingInShowsAndSlidesMovingOutSlidesAndThenHides) {
    Engine::SceneNode& node = Load(kMover);
    auto* mover = node.GetComponent<EnableObjectByMovingTween>();
    Record(*mover);
    EXPECT_TRUE(Near(node.GetLocalPosition(), {0, -5, 0}));  // put at the start at creation
    mover->Move(true);
    content.loop.Seconds(0.6f);
    EXPECT_TRUE(Near(node.GetLocalPosition(), {0, 0, 0}));
    // The slide out takes 0.5 s: after 0.25 s the node must still be active, after 0.6 s it is
    // hidden and back at its start position.
    mover->Move(false);
    content.loop.Seconds(0.25f);
    EXPECT_TRUE(node.IsActiveSelf());
    content.loop.Seconds(0.35f);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_TRUE(Near(node.GetLocalPosition(), {0, -5, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "completed", "started", "completed"}));
}

TEST_F(ShowHideTweensTest, MovingInBeforeTheSlideOutEndsNeverHidesAndSlidesInFromTheStart) {
    Engine::SceneNode& node = Load(kMover);
    auto* mover = node.GetComponent<EnableObjectByMovingTween>();
    mover->Move(true);
    content.loop.Seconds(0.6f);
    mover->Move(false);
    content.loop.Seconds(0.25f);
    // Halfway out the panel is near y = -2.5; the new slide does not go on from there but jumps to
    // -5 first.
    mover->Move(true);
    EXPECT_TRUE(Near(node.GetLocalPosition(), {0, -5, 0}));
    // One second runs well past the moment the interrupted slide out would have ended, so a hide
    // left pending from it would show up here as an inactive node.
    content.loop.Seconds(1);
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_TRUE(Near(node.GetLocalPosition(), {0, 0, 0}));
}

TEST_F(ShowHideTweensTest, PlayingOnEnableSlidesInOnceEachTimeTheNodeIsEnabled) {
    Engine::SceneNode& node = Load(R"({"name": "Panel", "active": false, "components": [
        {"type": "EnableObjectByMovingTween", "fields": {"_duration": 0.5, "_playOnEnable": true,
         "_startPosition": [0, -5, 0], "_endPosition": [0, 0, 0]}}]})");
    node.SetActive(true);
    auto* mover = node.GetComponent<EnableObjectByMovingTween>();
    // Recording begins after SetActive has started the slide, so its "started" has already gone
    // by. A second slide begun by a later hook would add a "started" to the list.
    Record(*mover);
    content.loop.Seconds(0.6f);
    EXPECT_TRUE(Near(node.GetLocalPosition(), {0, 0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"completed"}));  // one slide, not two
}

// The node is inactive from the start, so the scale tween has to activate it before anything can
// grow.
constexpr const char* kGrower = R"({"name": "Badge", "active": false, "components": [
    {"type": "EnableObjectByScaleTween", "fields": {"_duration": 0.5, "_targetScale": [2, 2, 2],
     "_easingTypeOnEnable": "Linear", "_easingTypeOnDisable": "Linear"}}]})";

TEST_F(ShowHideTweensTest, GrowingInAndShrinkingAwayShowAndHideTheNode) {
    Engine::SceneNode& node = Load(kGrower);
    auto* grower = node.GetComponent<EnableObjectByScaleTween>();
    grower->EnableObject();
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_TRUE(grower->IsObjectEnabled());
    EXPECT_TRUE(Near(node.GetLocalScale(), Vec3::Zero()));
    content.loop.Seconds(0.25f);
    EXPECT_TRUE(grower->IsPlaying());
    content.loop.Seconds(0.35f);
    EXPECT_TRUE(Near(node.GetLocalScale(), {2, 2, 2}));
    grower->DisableObject();
    // IsObjectEnabled turns false as soon as the shrinking is asked for, while the node itself
    // stays active until the shrinking ends.
    EXPECT_FALSE(grower->IsObjectEnabled());
    content.loop.Seconds(0.25f);
    grower->EnableObject();  // the node is still active: nothing happens
    content.loop.Seconds(0.35f);
    EXPECT_FALSE(node.IsActiveSelf());
}

TEST_F(ShowHideTweensTest, ShrinkingDuringTheGrowthSnapsToNothingAndHidesAfterTheDuration) {
    Engine::SceneNode& node = Load(kGrower);
    auto* grower = node.GetComponent<EnableObjectByScaleTween>();
    grower->EnableObject();
    content.loop.Seconds(0.25f);
    // At 0.25 s the badge is only half grown. Its scale drops to zero at once, yet the hide still
    // waits the full 0.5 s counted from this call: active after 0.25 s, inactive after 0.6 s.
    grower->DisableObject();
    EXPECT_TRUE(Near(node.GetLocalScale(), Vec3::Zero()));
    content.loop.Seconds(0.25f);
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_TRUE(Near(node.GetLocalScale(), Vec3::Zero()));
    content.loop.Seconds(0.35f);
    EXPECT_FALSE(node.IsActiveSelf());
}

TEST_F(ShowHideTweensTest, ATimerStartedTwiceEndsOnceAfterTheSecondStart) {
    Engine::SceneNode& node = Load(R"({"name": "Timer", "components": [
        {"type": "DelayTween", "fields": {"_duration": 1}}]})");
    auto* timer = node.GetComponent<DelayTween>();
    std::vector<double> ends;
    timer->OnTimeEnd.Subscribe([&] { ends.push_back(content.loop.Loop().Time().Time()); });
    const double first = content.loop.Loop().Time().Time();
    timer->StartTimer();
    content.loop.Seconds(0.5f);
    const double second = content.loop.Loop().Time().Time();
    timer->StartTimer();
    // Two seconds cover the ends of both starts, so a first timer that was still running would add
    // a second entry to the list.
    content.loop.Seconds(2);
    ASSERT_EQ(ends.size(), 1u);
    // The end is due one second after the second start, give or take one and a half frames at 60
    // per second. Counted from the first start that is about 1.5 s, which the next check tells
    // apart from the 1 s of an undisturbed first timer.
    EXPECT_NEAR(ends[0] - second, 1, 1.5 / 60);
    EXPECT_GT(ends[0] - first, 1.4);
}

TEST_F(ShowHideTweensTest, DecorationsPopAwayAndTheNodeIsDeactivatedAfterTheDuration) {
    Engine::SceneNode& node = Load(R"({"name": "Chest", "components": [{"type": "DisableDecorTween"}],
        "children": [{"name": "Ribbon"}, {"name": "Star", "scale": [2, 2, 2]}]})");
    auto* decor = node.GetComponent<DisableDecorTween>();
    // The star starts at scale 2, which shows that the growth multiplies a decoration's own scale:
    // 2 * 1.4 = 2.8, where an absolute target would give 1.4.
    Engine::SceneNode* star = node.Find("Star");
    decor->Disable();
    EXPECT_EQ(decor->Decors().size(), 2u);  // the children, taken when none were listed
    content.loop.Seconds(0.4f);
    EXPECT_NEAR(star->GetLocalScale().x, 2.8f, 0.05f);  // grown 1.4 times in half the time
    // Half the time was 0.4 s, so the whole is 0.8 s: the node is still active at 0.7 s and
    // inactive at 0.85 s.
    content.loop.Seconds(0.3f);
    EXPECT_TRUE(node.IsActiveSelf());
    content.loop.Seconds(0.15f);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_TRUE(Near(star->GetLocalScale(), Vec3::Zero(), 0.05f));
}

TEST_F(ShowHideTweensTest, ANodeWithoutDecorationsIsOnlyDeactivatedAfterTheDuration) {
    Engine::SceneNode& node = Load(R"({"name": "Empty", "components": [
        {"type": "DisableDecorTween", "fields": {"duration": 0.5}}]})");
    node.GetComponent<DisableDecorTween>()->Disable();
    // With nothing to animate the duration still counts: active at 0.45 s, inactive at 0.55 s.
    content.loop.Seconds(0.45f);
    EXPECT_TRUE(node.IsActiveSelf());
    content.loop.Seconds(0.1f);
    EXPECT_FALSE(node.IsActiveSelf());
}

TEST_F(ShowHideTweensTest, ABounceWobblesTheScaleAndEndsAtIt) {
    Engine::SceneNode& node = Load(R"({"name": "Coin", "components": [
        {"type": "BounceTween", "fields": {"_strength": 0.5, "_bounceCount": 6, "_bounceRandom": 10}}]})");
    auto* bounce = node.GetComponent<BounceTween>();
    bounce->Bounce();
    content.loop.Seconds(0.1f);
    EXPECT_FALSE(Near(node.GetLocalScale(), {1, 1, 1}, 1e-3f));
    // The scale is off 1 at this moment. Had the second wobble taken that as its resting scale,
    // the node would not end at exactly 1.
    bounce->Bounce();  // rewinds the first wobble and starts again
    content.loop.Seconds(0.5f);
    EXPECT_TRUE(Near(node.GetLocalScale(), {1, 1, 1}, 1e-4f));
    EXPECT_FALSE(bounce->CurrentTween().IsPlaying());
}

TEST_F(ShowHideTweensTest, ASpriteFadesToItsTargetAlphaKeepingItsColour) {
    Engine::SceneNode& node = Load(R"({"name": "Hint", "components": [
        {"type": "SpriteRenderer", "id": "sprite", "fields": {"color": [1, 0.5, 0, 1]}},
        {"type": "SpriteAlphaTween", "fields": {"_targetSprite": "sprite", "_duration": 0.5, "_targetAlpha": 0.25}}]})");
    auto* fade = node.GetComponent<SpriteAlphaTween>();
    int completed = 0;
    fade->OnCompleted.Subscribe([&] { ++completed; });
    fade->TweenAlpha();
    content.loop.Seconds(0.6f);
    // Only the fourth component, alpha, moves from 1 to 0.25; red, green and blue must come
    // through unchanged.
    EXPECT_TRUE(Near(node.GetComponent<Engine::SpriteRenderer>()->color, {1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Kestrel
