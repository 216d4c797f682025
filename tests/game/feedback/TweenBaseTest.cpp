/*
 * Tests the life cycle shared by tween components: what starts, refuses, interrupts, rewinds,
 * pauses and completes an execution, and what survives when a target or component is destroyed. A
 * small scaling component supplies the tween, so the x scale of its target shows progress
 * directly: it grows from 1 to 2 in 60 frames. The fixture logs start and complete events in one
 * list, which exposes refused and repeated executions. Callbacks of a sequence the component
 * builds itself, and the order of the described fields, are checked as well.
 */
#include "game/feedback/TweenBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"
#include "tween/NodeTweens.h"
#include "tween/TweenSystem.h"

namespace Kestrel {
namespace {

using Engine::Vec3;

// A tween component as the game's are built: grows its target to scale 2
// forwards, shrinks it to 1 backwards, over one second.
class GrowTween : public TweenBase {
public:
    // BeginExecution has to come first: it may refuse the call, and it rewinds an interrupted
    // tween, so the new one must be built after it. Track hands the tween to the base, which
    // reports its state from then on. Linear easing makes the scale easy to predict, with 1.5
    // after 30 frames.
    void Execute(bool straight) override {
        if (!BeginExecution()) return;
        Track(Tween::LocalScale(Target(), straight ? Vec3{2, 2, 2} : Vec3{1, 1, 1}, 1)
                  .SetEase(Tween::Easing::Linear));
    }
    // Counts and then forwards to the base, so the override adds to the normal completion instead
    // of replacing it.
    void OnCompleted() override {
        ++completedOverrides;
        TweenBase::OnCompleted();
    }
    // Writes both flags on each call: leaving out the second argument switches execute-on-enable
    // off.
    void Configure(bool canBeInterrupted, bool executeOnEnable = false) {
        _canBeInterrupted = canBeInterrupted;
        _executeOnEnable = executeOnEnable;
    }
    Engine::SceneNode& CurrentTarget() { return Target(); }

    int completedOverrides = 0;
};

// Manages a sequence of its own, as turn and looping-effect components do.
class OwnSequenceTween : public TweenBase {
public:
    // The sequence is not passed to Track, so the base does not manage it. CallbackTo ties the
    // callback to the component's lifetime; a plain lambda holding this would still be called
    // after destruction.
    void Start() {
        Tween::TweenSequence sequence = Tween::TweenSystem::Of(Loop()).Sequence();
        sequence.AppendInterval(0.5f).OnComplete(CallbackTo(&OwnSequenceTween::Done));
    }
    void Done() { ++done; }
    int done = 0;
};

class TweenBaseTest : public ::testing::Test {
protected:
    TweenBaseTest() {
        node = _loop.Scene().CreateNode("Vehicle");
        tween = node->AddComponent<GrowTween>();
        tween->OnStart.Subscribe([this] { events.push_back("start"); });
        tween->OnComplete.Subscribe([this] { events.push_back("complete"); });
    }
    void Frames(int count) { _loop.Frames(count); }
    float Scale() const { return node->GetLocalScale().x; }

    Kestrel::Testing::TestLoop _loop;
    Engine::SceneNode* node;
    GrowTween* tween;
    std::vector<std::string> events;
};

TEST_F(TweenBaseTest, AFreshComponentIsCompletedAndIdleStopAndPauseDoNothing) {
    // Completed here means that nothing is under way, so a component that has never played counts
    // as completed.
    EXPECT_TRUE(tween->IsCompleted());
    EXPECT_FALSE(tween->CurrentTween().IsValid());
    tween->Stop();
    tween->Pause();
    EXPECT_TRUE(tween->IsCompleted());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenBaseTest, AnExecutionRunsToItsEndAndCompletesOnce) {
    tween->Execute(true);
    EXPECT_FALSE(tween->IsCompleted());
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    Frames(30);
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f);
    EXPECT_FALSE(tween->IsCompleted());
    Frames(30);
    EXPECT_EQ(Scale(), 2);
    EXPECT_TRUE(tween->IsCompleted());
    EXPECT_FALSE(tween->CurrentTween().IsValid());
    EXPECT_EQ(tween->completedOverrides, 1);  // through the virtual slot
    // Another full duration passes to show that completion is not reported again.
    Frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenBaseTest, AnInterruptedExecutionSnapsBackAndStartsAgainFromThere) {
    tween->Execute(true);
    Frames(30);
    tween->Execute(false);
    // Checked before a frame runs: the rewind from 1.5 to 1 happens inside Execute itself.
    EXPECT_EQ(Scale(), 1);  // back where the interrupted tween started
    Frames(15);
    EXPECT_EQ(Scale(), 1);  // and the new one, to scale 1, starts there
    tween->Execute(true);
    Frames(60);
    EXPECT_EQ(Scale(), 2);
    // Three starts but one completion, because interrupted executions end without a complete
    // event.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start", "start", "complete"}));
}

TEST_F(TweenBaseTest, AnUninterruptibleComponentIgnoresExecuteUntilItsTweenCompletes) {
    tween->Configure(false);
    tween->Execute(true);
    Frames(30);
    tween->Execute(false);  // running
    tween->Pause();
    tween->Execute(false);  // paused
    tween->Stop();
    EXPECT_EQ(Scale(), 1);
    // Stopping does not free an uninterruptible component. The rewound tween still exists and has
    // not completed, so this call is refused as well and logs no start.
    tween->Execute(true);  // rewound
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(tween->IsCompleted());
    Frames(120);
    EXPECT_EQ(Scale(), 1);  // rewound tweens never complete
    EXPECT_FALSE(tween->IsCompleted());
}

TEST_F(TweenBaseTest, AfterCompletionAnUninterruptibleComponentPlaysAgain) {
    tween->Configure(false);
    tween->Execute(true);
    Frames(60);
    tween->Execute(false);
    Frames(60);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "start", "complete"}));
}

TEST_F(TweenBaseTest, StopRewindsKeepsTheTweenAndNeverCompletes) {
    tween->Execute(true);
    Frames(20);
    tween->Stop();
    EXPECT_EQ(Scale(), 1);
    // The tween is kept after Stop, which is why the component does not go back to its completed
    // state.
    EXPECT_TRUE(tween->CurrentTween().IsValid());
    EXPECT_FALSE(tween->IsCompleted());
    Frames(100);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
}

TEST_F(TweenBaseTest, PauseHoldsTheValueAndStaysUncompleted) {
    tween->Execute(true);
    Frames(20);
    tween->Pause();
    const float held = Scale();
    // 40 frames were left, so a tween that was still running would have reached 2 by now.
    Frames(100);
    EXPECT_EQ(Scale(), held);
    EXPECT_FALSE(tween->IsCompleted());
}

TEST_F(TweenBaseTest, TargetFallsBackToTheOwnNode) {
    Engine::SceneNode* model = _loop.Scene().CreateNode("Model");
    tween->SetTarget(model);
    tween->Execute(true);
    Frames(60);
    EXPECT_EQ(model->GetLocalScale().x, 2);
    EXPECT_EQ(Scale(), 1);

    tween->SetTarget(nullptr);
    EXPECT_EQ(&tween->CurrentTarget(), node);

    tween->SetTarget(model);
    _loop.Loop().Destroy(model);
    // The frame lets the destruction take effect; after it the stored target counts as unset, just
    // like the null above.
    Frames(1);
    EXPECT_EQ(&tween->CurrentTarget(), node);
}

TEST_F(TweenBaseTest, ATweenWhoseTargetWasDestroyedDoesNotHoldTheComponentUp) {
    Engine::SceneNode* model = _loop.Scene().CreateNode("Model");
    tween->Configure(false);
    tween->SetTarget(model);
    tween->Execute(true);
    Frames(10);
    _loop.Loop().Destroy(model);
    Frames(10);
    tween->Execute(true);  // the old tween is dead: accepted, on the own node
    Frames(60);
    EXPECT_EQ(Scale(), 2);
    // The first execution logs a start but no completion, since its tween died with the model. The
    // one completion belongs to the second.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start", "complete"}));
}

TEST_F(TweenBaseTest, ExecutesOnEnableWhenAsked) {
    Engine::SceneNode* other = _loop.Scene().CreateNode("Window");
    other->SetActive(false);
    auto* onEnable = other->AddComponent<GrowTween>();
    onEnable->Configure(true, true);
    // Activation runs Execute at once, before any frame, so the flags have to be configured while
    // the node is inactive.
    other->SetActive(true);
    EXPECT_FALSE(onEnable->IsCompleted());
    Frames(60);
    EXPECT_EQ(other->GetLocalScale().x, 2);
    tween->Configure(true, false);
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_TRUE(tween->IsCompleted());
}

TEST_F(TweenBaseTest, AComponentDestroyedMidTweenIsNotCalledAtCompletion) {
    Engine::SceneNode* model = _loop.Scene().CreateNode("Model");
    tween->SetTarget(model);
    tween->Execute(true);
    Frames(10);
    // Destroys the component alone, not its node. The tween is not killed with it, and the model
    // still grows to its full scale.
    _loop.Loop().Destroy(tween);
    Frames(60);  // the tween completes on the model; ASan would catch a call
    EXPECT_EQ(model->GetLocalScale().x, 2);
}

TEST_F(TweenBaseTest, CallbacksToTheComponentStopWhenItIsDestroyed) {
    auto* kept = node->AddComponent<OwnSequenceTween>();
    auto* destroyed = node->AddComponent<OwnSequenceTween>();
    kept->Start();
    destroyed->Start();
    _loop.Loop().Destroy(destroyed);
    Frames(60);  // the second sequence completes after its component is gone
    // The destroyed component cannot be read any more, so the surviving one shows that dropping
    // one callback leaves the other intact.
    EXPECT_EQ(kept->done, 1);
}

TEST_F(TweenBaseTest, SceneDataSeesTheBaseFieldsInOrder) {
    Engine::TypeDescription<TweenBase> type;
    TweenBase::Describe(type);
    std::vector<std::string> names;
    for (const auto& field : type.Fields().Fields()) names.push_back(field.name);
    // The comparison is exact: renaming, moving or adding a base field fails here. The two events
    // count as fields too, placed between the flags and the target.
    EXPECT_EQ(names, (std::vector<std::string>{"_canBeInterrupted", "_executeOnEnable", "OnStart", "OnComplete",
                                               "_target"}));
    std::vector<std::string> operations;
    for (const auto& operation : type.Operations()) operations.push_back(operation.name);
    EXPECT_EQ(operations, (std::vector<std::string>{"MenuExecute", "Stop", "Pause"}));
}

}  // namespace
}  // namespace Kestrel
