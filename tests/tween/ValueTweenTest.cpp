/*
 * Exercises tweens end to end: a test starts one, steps the fixture's 60 Hz loop by whole frames
 * and reads back the animated value, the handle's state and callback counts. Frame counts stand
 * for time, so 30 frames are half a second, and durations are chosen so that ends and midpoints
 * fall on known frames. Midpoints are compared with a tolerance, while ends are often compared
 * exactly, which requires the tween to land on its end value without leftover rounding error. The
 * tests cover value types and easing first, then loops, handle control, time scale and callbacks,
 * and finally node shortcuts and the lifetime of targets.
 */
#include <gtest/gtest.h>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/runtime/FrameLoop.h"
#include "tween/NodeTweens.h"
#include "tween/TweenFixture.h"

namespace Kestrel::Tween {
namespace {

using Engine::Quat;
using Engine::Vec3;

class ValueTweenTest : public Testing::TweenFixture {};

// 0.5 s is 30 frames, so after 15 the linear value is 2 + 5.3 * 0.5 = 4.65. The 30 further frames
// show that a finished tween neither writes its value nor reports completion again.
TEST_F(ValueTweenTest, ReachesItsEndExactlyAtItsDurationAndCompletesOnce) {
    value = 2;
    int completions = 0;
    TweenHandle tween = FloatTo(7.3f, 0.5f).SetEase(Easing::Linear).OnComplete([&] { ++completions; });
    Frames(15);
    EXPECT_NEAR(value, 2 + 5.3f * 0.5f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(15);
    EXPECT_EQ(value, 7.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.IsAlive());  // killed once complete
    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 7.3f);
}

// The delay takes 30 frames, so after 29 the value is still the 4 set by hand. At frame 60 the
// tween is half way from 4 to 10, which is 7; had it taken its start when made, it would be 5.
TEST_F(ValueTweenTest, StartsFromTheValueWhenItBeginsNotWhenItIsMade) {
    value = 0;
    FloatTo(10, 1).SetEase(Easing::Linear).SetDelay(0.5f);
    value = 4;  // changed during the delay
    Frames(29);
    EXPECT_EQ(value, 4);
    Frames(31);
    EXPECT_NEAR(value, 7, 1e-3f);
    Frames(30);
    EXPECT_EQ(value, 10);
}

// The end of 2 is added to the starting 3, giving 5.
TEST_F(ValueTweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    FloatTo(2, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(value, 5);
}

// InQuad squares the progress, so half way gives 0.5 * 0.5 = 0.25.
TEST_F(ValueTweenTest, EasesAlongAnEasingOrACurve) {
    value = 0;
    FloatTo(1, 1).SetEase(Easing::InQuad);
    Frames(30);
    EXPECT_NEAR(value, 0.25f, 1e-3f);

    float curved = 0;
    const Engine::FloatCurve outAndBack({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    Tweens().To<float>([&] { return curved; }, [&](const float& v) { curved = v; }, 10, 1).SetEase(outAndBack);
    Frames(30);
    EXPECT_NEAR(curved, 10, 1e-3f);
    Frames(30);
    EXPECT_EQ(curved, 0);  // a curve that returns to 0 ends at the start
}

// An empty curve has no shape to follow, so progress is used unchanged: half of 2 is 1.
TEST_F(ValueTweenTest, ACurveWithoutKeysEasesLinearly) {
    value = 0;
    FloatTo(2, 1).SetEase(Engine::FloatCurve());
    Frames(30);
    EXPECT_NEAR(value, 1, 1e-3f);
    Frames(30);
    EXPECT_EQ(value, 2);
}

TEST_F(ValueTweenTest, TweensEveryValueType) {
    Engine::Vec2 anchored{1, 1};
    Engine::Rgba colour{1, 1, 1, 1};
    // This one keeps the default ease, so only its end is checked; the colour is linear and can be
    // checked half way too.
    Tweens().To<Engine::Vec2>([&] { return anchored; }, [&](const Engine::Vec2& v) { anchored = v; }, {5, -3}, 1);
    Tweens().To<Engine::Rgba>([&] { return colour; }, [&](const Engine::Rgba& c) { colour = c; }, {1, 1, 1, 0}, 1)
        .SetEase(Easing::Linear);
    Frames(30);
    EXPECT_NEAR(colour.a, 0.5f, 1e-3f);
    Frames(30);
    EXPECT_EQ(anchored, (Engine::Vec2{5, -3}));
    EXPECT_EQ(colour, (Engine::Rgba{1, 1, 1, 0}));
}

// Rounding has to hold on every update, not just at the end, so the callback records what each
// frame left in the value.
TEST_F(ValueTweenTest, SnappingRoundsEveryValue) {
    value = 0;
    std::vector<float> seen;
    FloatTo(3, 1).SetEase(Easing::Linear).SetSnapping().OnUpdate([&] { seen.push_back(value); });
    Frames(60);
    for (float v : seen) EXPECT_EQ(v, std::round(v));
    EXPECT_EQ(seen.back(), 3);
}

// --- loops ---

struct LoopCase {
    const char* name;
    // Total number of passes, with -1 for endless.
    int loops;
    LoopMode mode;
    // Frames to run before sampling; one pass takes 60.
    int frames;
    float expected;
};

// Yoyo runs every second pass backwards: 75 frames are one pass plus a quarter, so the value is 1
// - 0.25 = 0.75. Incremental starts each pass where the last ended, so 90 frames give 1 + 0.5 =
// 1.5. The endless yoyo has finished 11 passes and is a quarter into a backward one, again 0.75.
TEST_F(ValueTweenTest, LoopModes) {
    // A tween from 0 to 1 over 1 s, linear, sampled after some frames.
    const LoopCase cases[] = {
        {"restart mid second loop", 3, LoopMode::Restart, 90, 0.5f},
        {"restart ends at the end", 3, LoopMode::Restart, 200, 1},
        {"yoyo goes back", 2, LoopMode::Yoyo, 75, 0.75f},
        {"yoyo even loops end at the start", 2, LoopMode::Yoyo, 200, 0},
        {"yoyo odd loops end at the end", 3, LoopMode::Yoyo, 200, 1},
        {"incremental keeps going", 3, LoopMode::Incremental, 90, 1.5f},
        {"incremental ends three steps on", 3, LoopMode::Incremental, 200, 3},
        {"endless restart", -1, LoopMode::Restart, 60 * 10 + 15, 0.25f},
        {"endless yoyo", -1, LoopMode::Yoyo, 60 * 11 + 15, 0.75f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0;
        TweenHandle tween = Tweens()
                                .To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1, 1)
                                .SetEase(Easing::Linear)
                                .SetLoops(c.loops, c.mode);
        Frames(c.frames);
        EXPECT_NEAR(v, c.expected, 1e-3f);
        // With auto-kill on, a finite tween lives only until its last pass ends: 90 frames of 3
        // passes is below 180, so it is alive, while 200 is past the end.
        EXPECT_EQ(tween.IsAlive(), c.loops < 0 || c.frames < 60 * c.loops);
        // The getter and setter hold a reference to v, which dies with this iteration, so the
        // tween must be gone before the next one.
        tween.Kill();
        Frames(1);
    }
}

// 600 frames are 100 passes of 0.1 s, none of which may count as a completion.
TEST_F(ValueTweenTest, EndlessLoopsNeverComplete) {
    int completions = 0;
    TweenHandle tween = FloatTo(1, 0.1f).SetLoops(-1, LoopMode::Yoyo).OnComplete([&] { ++completions; });
    Frames(600);
    tween.Complete();  // has no end to jump to
    Frames(1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.IsPlaying());
}

// Three passes of 30 degrees add up to 90.
TEST_F(ValueTweenTest, IncrementalRotationTurnsFurtherEachLoop) {
    Engine::SceneNode& node = MakeNode();
    LocalRotate(node, Vec3{0, 30, 0}, 0.5f).SetLoops(3, LoopMode::Incremental);
    Frames(90);
    EXPECT_NEAR(Quat::Angle(node.GetLocalRotation(), Quat::Euler(0, 90, 0)), 0, 0.01f);
}

// --- control ---

TEST_F(ValueTweenTest, RewindRestoresTheStartPausesAndNeverCompletes) {
    value = 1;
    int completions = 0;
    int starts = 0;
    TweenHandle tween = FloatTo(5, 1).SetDelay(0.25f).OnStart([&] { ++starts; }).OnComplete([&] { ++completions; });
    // 0.25 s of delay plus 0.5 s of movement, so the tween is half way through in time.
    Frames(45);
    // Without this, the check after Rewind could pass on a value that never moved.
    ASSERT_NE(value, 1);
    tween.Rewind();
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsAlive());
    EXPECT_FALSE(tween.IsComplete());
    Frames(200);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 0);

    // Played again, it waits its delay again and starts again.
    tween.Play();
    // The delay is 15 frames, so one frame before its end nothing has moved yet.
    Frames(14);
    EXPECT_EQ(value, 1);
    Frames(76);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completions, 1);
}

// Changing the value mid-delay would expose a Rewind that wrote back a start remembered from
// creation.
TEST_F(ValueTweenTest, RewindDuringTheDelayChangesNothing) {
    value = 1;
    TweenHandle tween = FloatTo(5, 1).SetDelay(1);
    Frames(10);
    value = 2;
    tween.Rewind();
    EXPECT_EQ(value, 2);  // it never moved the value, so it does not restore one
}

// Paused frames do not count towards the duration: 30 before and 30 after the pause make up the
// full second.
TEST_F(ValueTweenTest, PauseHoldsAndPlayResumes) {
    value = 0;
    TweenHandle tween = FloatTo(1, 1).SetEase(Easing::Linear);
    Frames(30);
    tween.Pause();
    const float held = value;
    Frames(30);
    EXPECT_EQ(value, held);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(30);
    EXPECT_EQ(value, 1);
}

// Complete takes effect at once, with no frame run, and skips both the delay and the duration. A
// second call must not raise completion again.
TEST_F(ValueTweenTest, CompleteJumpsToTheEndAndRaisesCompletion) {
    value = 0;
    int completions = 0;
    TweenHandle tween = FloatTo(4, 10).SetDelay(3).OnComplete([&] { ++completions; });
    tween.Complete();
    EXPECT_EQ(value, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsComplete());
    tween.Complete();
    EXPECT_EQ(completions, 1);
}

TEST_F(ValueTweenTest, KillStopsWithoutCompletion) {
    value = 0;
    int completions = 0;
    TweenHandle tween = FloatTo(4, 1).OnComplete([&] { ++completions; });
    Frames(10);
    tween.Kill();
    const float left = value;
    Frames(100);
    EXPECT_EQ(value, left);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsAlive());
    // IsComplete tells a killed tween apart from one that ended and was then killed automatically.
    EXPECT_FALSE(tween.IsComplete());
    tween.Play().Rewind().Complete();  // all harmless on a dead tween
    EXPECT_EQ(value, left);
}

TEST_F(ValueTweenTest, WithoutAutoKillACompletedTweenCanBeReplayed) {
    value = 0;
    int completions = 0;
    TweenHandle tween = FloatTo(2, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
    Frames(30);
    EXPECT_TRUE(tween.IsAlive());
    EXPECT_TRUE(tween.IsComplete());
    // Restart writes the start value back immediately, before the next frame, and the second run
    // completes again.
    tween.Restart();
    EXPECT_EQ(value, 0);
    Frames(30);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(completions, 2);
}

// At scale 0 game time stands still while the real-time tween finishes. At scale 2, 30 frames
// bring 0.5 * 2 = 1 s of game time, enough for the whole tween.
TEST_F(ValueTweenTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    float game = 0;
    float real = 0;
    Tweens().To<float>([&] { return game; }, [&](const float& v) { game = v; }, 1, 1);
    Tweens().To<float>([&] { return real; }, [&](const float& v) { real = v; }, 1, 1).SetRealTime(true);
    Loop().Time().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Loop().Time().SetTimeScale(2);
    Frames(30);
    EXPECT_EQ(game, 1);
}

// Progress cannot be had by dividing by this duration; a NaN from 0 / 0 would fail the equality
// check.
TEST_F(ValueTweenTest, ZeroDurationEndsAtTheFirstFrame) {
    value = 0;
    int completions = 0;
    FloatTo(3, 0).OnComplete([&] { ++completions; });
    Frames(1);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 1);
}

// A duration of 2.5 frames ends inside the third, which still raises its update before completion.
// Frames four and five add no events.
TEST_F(ValueTweenTest, CallbacksComeInOrderStartUpdatesComplete) {
    std::vector<std::string> events;
    FloatTo(1, 2.5f / 60).OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { events.push_back("update"); })
        .OnComplete([&] { events.push_back("complete"); });
    Frames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "update", "complete"}));
}

// --- node shortcuts ---

TEST_F(ValueTweenTest, NodeShortcutsMoveRotateAndScale) {
    Engine::SceneNode& parent = MakeNode("Parent");
    parent.SetLocalPosition({10, 0, 0});
    Engine::SceneNode& node = *parent.CreateChild("Child");
    node.SetLocalPosition({1, 2, 3});
    // Move takes a world position: with the parent at x = 10, the world origin is local x = -10.
    Move(node, {0, 0, 0}, 0.5f);
    Frames(30);
    EXPECT_EQ(node.GetLocalPosition(), (Vec3{-10, 0, 0}));

    LocalMove(node, {4, 5, 6}, 0.5f);
    LocalScale(node, {2, 2, 2}, 0.5f);
    Frames(30);
    EXPECT_EQ(node.GetLocalPosition(), (Vec3{4, 5, 6}));
    EXPECT_EQ(node.GetLocalScale(), (Vec3{2, 2, 2}));

    // Single axes leave the others to whoever else moves them.
    LocalMoveX(node, -1, 0.5f);
    // The three axis tweens run together, and Y stops after 15 frames; a tween writing the whole
    // position would overwrite the others' axes.
    LocalMoveZ(node, 9, 0.5f);
    LocalMoveY(node, 0, 0.25f);
    Frames(30);
    EXPECT_EQ(node.GetLocalPosition(), (Vec3{-1, 0, 9}));

    LocalRotate(node, Quat::Euler(0, 0, 45), 0.5f);
    Frames(30);
    EXPECT_EQ(node.GetLocalRotation(), Quat::Euler(0, 0, 45));
}

TEST_F(ValueTweenTest, RotationTakesTheShortestWay) {
    Engine::SceneNode& node = MakeNode();
    node.SetLocalEulerAngles({0, 350, 0});
    // 440 degrees is the same orientation as 80, which lies 90 degrees ahead of 350.
    LocalRotate(node, Vec3{0, 440, 0}, 1).SetEase(Easing::Linear);
    Frames(30);
    // Halfway from 350 to 80 the short way is 35, not 215.
    EXPECT_NEAR(Quat::Angle(node.GetLocalRotation(), Quat::Euler(0, 35, 0)), 0, 0.01f);
    Frames(30);
    EXPECT_NEAR(Quat::Angle(node.GetLocalRotation(), Quat::Euler(0, 80, 0)), 0, 1e-3f);
}

// Losing the node kills the tween without completion, and the handle still accepts calls
// afterwards.
TEST_F(ValueTweenTest, ATweenWhoseNodeWasDestroyedEndsWithoutTouchingIt) {
    Engine::SceneNode& node = MakeNode();
    int completions = 0;
    TweenHandle tween = LocalMove(node, {5, 0, 0}, 1).OnComplete([&] { ++completions; });
    Frames(10);
    Loop().Destroy(&node);
    Frames(1);  // freed at the end of this frame
    Frames(100);  // under ASan a touch of the freed node would fail here
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(completions, 0);
    tween.Rewind().Complete();
}

// The animated float has nothing to do with the node; SetTarget alone ties the tween's life to it.
// The node goes after 5 of 60 frames, so a surviving tween would keep changing the value.
TEST_F(ValueTweenTest, ATargetCanBeAnyObject) {
    Engine::SceneNode& node = MakeNode();
    value = 0;
    TweenHandle tween = FloatTo(1, 1).SetTarget(&node);
    Frames(5);
    Loop().Destroy(&node);
    Frames(2);
    const float left = value;
    Frames(60);
    EXPECT_EQ(value, left);
    EXPECT_FALSE(tween.IsAlive());
}

}  // namespace
}  // namespace Kestrel::Tween
