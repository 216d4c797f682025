/*
 * Pins down what happens when a callback calls back into the tween library in the middle of an
 * update: on its own tween, on other tweens, on the sequence that holds it, or to replace itself.
 * The last tests use handles whose loop is gone, components that start tweens during teardown, and
 * handles that never had a tween. Frame counts follow from 60 frames a second, so a tween of 0.25
 * s ends on its 15th frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"
#include "tween/TweenFixture.h"

namespace Kestrel::Tween {
namespace {

class CallbackReentryTest : public Testing::TweenFixture {
protected:
    // The values the tweens drive. GoogleTest builds a new fixture for each test, so both start at
    // 0.
    float a = 0;
    float b = 0;
};

TEST_F(CallbackReentryTest, AnUpdateCallbackKillsItsOwnTween) {
    TweenHandle self;
    int updates = 0;
    int completions = 0;
    // The handle is declared before the tween so that the lambda can capture it by reference; it
    // is assigned before the first frame runs the callback.
    self = Linear(a, 1, 1).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    }).OnComplete([&] { ++completions; });
    // The tween lasts 60 frames, so 100 would have completed it had the kill not held.
    Frames(100);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(self.IsAlive());
}

TEST_F(CallbackReentryTest, ACompletionCallbackRestartsItsOwnTween) {
    TweenHandle self;
    int completions = 0;
    // Completions fall on frames 15, 30 and 45. The first two restart the tween; the third does
    // not, so the tween ends there and is killed.
    self = Linear(a, 1, 0.25f).OnComplete([&] {
        if (++completions < 3) self.Restart();
    });
    Frames(15);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(self.IsAlive());  // restarted, so not killed
    // The restart puts the start value back within the same frame, not at the next one.
    EXPECT_EQ(a, 0);
    Frames(30);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(self.IsAlive());
}

TEST_F(CallbackReentryTest, AnUpdateCallbackRewindsItsOwnTween) {
    TweenHandle self;
    int completions = 0;
    self = Linear(a, 1, 0.25f).OnUpdate([&] {
        // The exact comparison works because a linear tween lands on its end value without
        // rounding error. The rewind has to cancel the completion that is due in this same update.
        if (a == 1) self.Rewind();  // at the very end: never lets it complete
    }).OnComplete([&] { ++completions; });
    Frames(30);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(self.IsAlive());
}

TEST_F(CallbackReentryTest, AnUpdateCallbackCompletesItsOwnTween) {
    TweenHandle self;
    int completions = 0;
    // Complete() runs inside the first update, long before the tween's own end. The update still
    // in progress must not report the completion a second time, which the five further frames
    // check.
    self = Linear(a, 1, 1).OnUpdate([&] { self.Complete(); }).OnComplete([&] { ++completions; });
    Frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(completions, 1);
    Frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(CallbackReentryTest, ACallbackKillsCompletesAndStartsOtherTweens) {
    TweenHandle later = Linear(b, 1, 1);
    TweenHandle other = Linear(a, 5, 1);
    float c = 0;
    TweenHandle made;
    Linear(a, 1, 0.1f).OnComplete([&] {
        other.Kill();      // made after this one, not yet updated this frame
        later.Complete();  // made before this one, already updated this frame
        made = Linear(c, 2, 0.5f);
    });
    // 0.1 s is 6 frames, so the callback runs in the last of these and the checks see the state
    // right after it.
    Frames(6);
    EXPECT_FALSE(other.IsAlive());
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(later.IsComplete());
    EXPECT_TRUE(made.IsPlaying());
    EXPECT_EQ(c, 0);  // a tween made during the update begins at the next frame
    // 0.5 s is 30 frames, counted from the frame after the one that made the tween.
    Frames(30);
    EXPECT_EQ(c, 2);
}

TEST_F(CallbackReentryTest, ASequenceEntryKillsItsSequence) {
    TweenSequence sequence = Tweens().Sequence();
    int calls = 0;
    sequence.Append(Linear(a, 1, 0.25f))
        .AppendCallback([&] {
            ++calls;
            sequence.Kill();
        })
        .Append(Linear(b, 1, 0.25f));
    // Twice the sequence's length of 0.5 s, so b still at 0 shows that the entry after the
    // callback never ran.
    Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(CallbackReentryTest, ASequenceEntryRewindsItsSequence) {
    TweenSequence sequence = Tweens().Sequence();
    int completions = 0;
    bool rewound = false;
    sequence.Append(Linear(a, 1, 0.25f))
        .AppendCallback([&] {
            // Rewinds on the first pass only; otherwise each pass would turn back at 0.25 s and
            // the sequence could not complete.
            if (!rewound) {
                rewound = true;
                sequence.Rewind();
            }
        })
        .Append(Linear(b, 1, 0.25f))
        .OnComplete([&] { ++completions; });
    // The callback comes at frame 15. The five frames after it would move a again if the rewound
    // sequence kept playing, but it waits for Play().
    Frames(20);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(sequence.IsPlaying());
    sequence.Play();
    Frames(31);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(CallbackReentryTest, ReplacingACallbackWhileItRunsIsSafe) {
    TweenHandle self;
    int first = 0;
    int second = 0;
    self = Linear(a, 1, 1).OnUpdate([&] {
        ++first;
        self.OnUpdate([&] { ++second; });  // destroys the running callback's closure
    });
    // Frame 1 runs the first callback, which replaces itself; frames 2 and 3 run the replacement.
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(CallbackReentryTest, HandlesOutliveTheLibrary) {
    TweenHandle survivor;
    {
        // A loop of its own, so that the tween system made for it goes away at the end of the
        // block while the handle stays.
        auto loop = std::make_unique<Engine::FrameLoop>();
        survivor = TweenSystem::Of(*loop).To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1, 1);
        loop->StepFixed(3);
    }
    // The handle still counts as valid because it once named a tween, unlike a default handle, but
    // that tween is no longer alive.
    EXPECT_TRUE(survivor.IsValid());
    EXPECT_FALSE(survivor.IsAlive());
    // Each call must do nothing: a Complete() that still worked would have set a to 1.
    survivor.Complete().Rewind().Play();
    EXPECT_LT(a, 1);
}

// Rewinds its node's tween when destroyed, as tween components do on teardown.
class RewindsWhenDestroyed : public Engine::Component {
public:
    TweenHandle tween;

protected:
    // Runs while the FrameLoop is being destroyed, so the tween library still has to accept both
    // calls at that point.
    void OnDestroyed() override {
        tween.Rewind();
        LocalScale(GetNode(), {3, 3, 3}, 1);  // a new tween while the loop tears down
    }
};

TEST_F(CallbackReentryTest, ComponentsUseTheLibraryWhileTheLoopTearsDown) {
    // Declared outside the block so that it outlives the loop whose callback writes to it.
    Engine::Vec3 seen;
    {
        Engine::FrameLoop loop;
        Engine::SceneNode& node = *loop.ActiveScene().CreateNode("Node");
        auto* component = node.AddComponent<RewindsWhenDestroyed>();
        component->tween = LocalMove(node, {5, 0, 0}, 1).OnUpdate([&] { seen = node.GetLocalPosition(); });
        // Ten of the tween's 60 frames, so it is still under way when the loop is destroyed.
        loop.StepFixed(10);
    }
    EXPECT_GT(seen.x, 0);  // ran, and the teardown above left no report under ASan
}

TEST_F(CallbackReentryTest, ADefaultHandleAnswersAndDoesNothing) {
    TweenHandle none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.IsAlive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_FALSE(none.IsComplete());
    none.Play().Pause().Rewind().Complete().Kill().SetLoops(3).OnComplete([] {});
    TweenSequence noSequence;
    // Nothing can be added to a sequence that was never made, so even the interval leaves the
    // duration at 0.
    noSequence.Append(TweenHandle()).AppendInterval(1);
    EXPECT_EQ(noSequence.Duration(), 0);
}

}  // namespace
}  // namespace Kestrel::Tween
