/*
 * Checks how a sequence lays tweens, waits and callbacks on one timeline and plays them as a
 * single tween. The tests build the timeline first, since entries added after the start are
 * refused, then step 60 frames to the second and compare values at chosen times. They also cover
 * looping, rewinding, nesting and who controls a tween once it is an entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"
#include "tween/TweenFixture.h"

namespace Kestrel::Tween {
namespace {

using Engine::Vec3;

class SequenceTest : public Testing::TweenFixture {
protected:
    float a = 0;
    float b = 0;
};

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherFromWhereThePreviousLeft) {
    int completions = 0;
    TweenSequence sequence = Tweens().Sequence();
    // Both tweens drive a, and the second reads its start value when its turn comes. At 0.75 s it
    // is half way from 1 to 3, which is 2; had it read a when it was made, it would be at 1.5.
    sequence.Append(Linear(a, 1, 0.5f)).Append(Linear(a, 3, 0.5f)).OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    Frames(15);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(a, 2, 1e-3f);  // the second began at 1, where the first ended
    EXPECT_EQ(completions, 0);
    Frames(15);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(completions, 1);
    // Still true after the sequence has finished and been killed automatically.
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, JoinStartsWithTheEntryAddedLastAndIntervalsWait) {
    TweenSequence sequence = Tweens().Sequence();
    // The prepended wait shifts everything built before it by 0.25 s. So a runs from 0.5 to 1 s, b
    // from 0.5 to 0.75 s, and the callback comes at 1.25 s, after the second wait.
    sequence.AppendInterval(0.25f)
        .Append(Linear(a, 1, 0.5f))
        .Join(Linear(b, 2, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([&] { a = -1; })
        .PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    // One frame short of 0.5 s, when both tweens begin.
    Frames(29);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    Frames(16);  // 0.75 s: the join is done, the append half way
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(b, 2);
    Frames(15);  // 1 s: the append is done, the interval runs
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(sequence.IsPlaying());
    Frames(15);
    EXPECT_EQ(a, -1);  // the callback at the very end
    EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(SequenceTest, InsertPlacesAnEntryAtATimeAndTheLastEndEndsTheSequence) {
    TweenSequence sequence = Tweens().Sequence();
    std::vector<std::string> calls;
    // Insert takes a time on the timeline, so the order of these calls does not matter. The
    // appended callback goes behind the latest end, a's at 1 s, although b and the other callback
    // were added after it.
    sequence.Insert(0.5f, Linear(a, 1, 0.5f))
        .Insert(0, Linear(b, 1, 0.25f))
        .InsertCallback(0.25f, [&] { calls.push_back("quarter"); })
        .AppendCallback([&] { calls.push_back("end"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    Frames(15);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"quarter"}));
    Frames(45);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"quarter", "end"}));
}

TEST_F(SequenceTest, CallbacksAtTheStartAndADelayedEntry) {
    int calls = 0;
    TweenSequence sequence = Tweens().Sequence();
    // An entry's delay counts towards its length: 0.5 s of delay and 0.5 s of movement make 1 s.
    sequence.AppendCallback([&] { ++calls; }).Append(Linear(a, 1, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    // The callback sits at time 0 and runs in the very first frame.
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(28);
    EXPECT_EQ(a, 0);  // the entry's own delay
    Frames(31);
    EXPECT_EQ(a, 1);
}

TEST_F(SequenceTest, RewindRestoresTheEarliestStartValueAndSuppressesCompletion) {
    a = 5;
    int completions = 0;
    TweenSequence sequence = Tweens().Sequence();
    // The first tween goes from 5 to 1, the second from 1 to 2. After 25 frames the second is 10
    // of its 15 frames in, at about 1.67.
    sequence.Append(Linear(a, 1, 0.25f)).Append(Linear(a, 2, 0.25f)).OnComplete([&] { ++completions; });
    Frames(25);
    ASSERT_NEAR(a, 1.66f, 0.02f);
    sequence.Rewind();
    // Undoing both tweens has to end at the first one's start, 5, and not at the second one's, 1.
    EXPECT_EQ(a, 5);
    EXPECT_FALSE(sequence.IsPlaying());
    // Twice the sequence's length; it would have completed by now if rewinding did not also stop
    // it.
    Frames(60);
    EXPECT_EQ(completions, 0);
    sequence.Play();
    Frames(30);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwardsAndRestartResets) {
    a = 0;
    TweenSequence yoyo = Tweens().Sequence();
    yoyo.Append(Linear(a, 1, 0.5f)).Append(Linear(a, 3, 0.5f)).SetLoops(2, LoopMode::Yoyo);
    // One second forward, then 0.25 s back puts the timeline at 0.75 s, where the second tween is
    // half way from 1 to 3.
    Frames(75);  // 0.25 s into the way back
    EXPECT_NEAR(a, 2, 1e-3f);
    Frames(45);
    EXPECT_EQ(a, 0);

    b = 0;
    int callbacks = 0;
    TweenSequence restart = Tweens().Sequence();
    // The default loop mode starts each pass again from b's first value. Frame 45 is half way
    // through the second of three 30-frame passes, so b is 0.5 and not beyond 1.
    restart.Append(Linear(b, 1, 0.5f)).AppendCallback([&] { ++callbacks; }).SetLoops(3);
    Frames(45);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    Frames(75);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(callbacks, 3);
}

TEST_F(SequenceTest, NestedTweensAreDrivenOnlyByTheirSequence) {
    TweenHandle inner = Linear(a, 1, 1);
    TweenSequence sequence = Tweens().Sequence();
    sequence.Append(inner);
    inner.Pause().Kill();  // ignored: the sequence owns it
    Frames(30);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_TRUE(inner.IsAlive());
    // The nested tween is alive but not counted by itself; the sequence stands for both.
    EXPECT_EQ(Tweens().LiveCount(), 1u);
    sequence.Kill();
    // Killing the sequence takes its entries with it.
    EXPECT_FALSE(inner.IsAlive());
}

TEST_F(SequenceTest, EntriesThatCannotBePlacedAreLoggedAndLeftOut) {
    Engine::LogCapture log;
    TweenHandle started = Linear(a, 1, 1);
    Frames(1);
    TweenSequence sequence = Tweens().Sequence();
    // One tween has already started and the other handle is empty; both get the same warning.
    sequence.Append(started).Append(TweenHandle());
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "Tween sequence: Append needs a live tween that has not started and is in no sequence",
                  "Tween sequence: Append needs a live tween that has not started and is in no sequence"}));
    EXPECT_EQ(sequence.Duration(), 0);
    Frames(1);
    log.Clear();
    TweenSequence done = Tweens().Sequence();
    // Keeps the empty sequence alive past its first frame, so the calls below meet one that has
    // started and not one that is dead.
    done.SetAutoKill(false);
    Frames(1);
    done.Append(Linear(b, 1, 1)).AppendInterval(1);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Tween sequence: Append after the sequence started is ignored",
                                        "Tween sequence: AppendInterval after the sequence started is ignored"}));
}

TEST_F(SequenceTest, ADriftLikeTurnJoinsRotationAndTwoAxes) {
    Engine::SceneNode& node = MakeNode();
    node.SetLocalPosition({1, 0.5f, 0});
    TweenSequence turn = Tweens().Sequence();
    // Three tweens share the same half second. Each move may write its own axis only, or x and z
    // would overwrite each other and y would not stay at 0.5.
    turn.Append(LocalRotate(node, Vec3{0, 90, 0}, 0.5f))
        .Join(LocalMoveX(node, 0, 0.5f))
        .Join(LocalMoveZ(node, -1, 0.5f));
    Frames(30);
    EXPECT_EQ(node.GetLocalPosition(), (Vec3{0, 0.5f, -1}));
    EXPECT_EQ(node.GetLocalRotation(), Engine::Quat::Euler(0, 90, 0));
}

TEST_F(SequenceTest, ASequenceInsideASequenceRunsAsOneEntry) {
    TweenSequence inner = Tweens().Sequence();
    inner.Append(Linear(a, 1, 0.25f)).Append(Linear(a, 2, 0.25f));
    TweenSequence outer = Tweens().Sequence();
    // The join starts together with inner, at 0.25 s, and b takes 0.5 s from 1 back to 0. Both
    // therefore end at 0.75 s.
    outer.Append(Linear(b, 1, 0.25f)).Append(inner).Join(Linear(b, 0, 0.5f));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
    Frames(30);  // 0.5 s: inner half way, b on its way back
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(inner.IsComplete());
    EXPECT_FALSE(outer.IsAlive());
}

TEST_F(SequenceTest, AnEndlessEntryPlaysOnceInsideASequence) {
    TweenSequence sequence = Tweens().Sequence();
    // -1 asks for endless loops, which would leave the sequence without an end, so the entry
    // counts as a single pass of 0.5 s.
    sequence.Append(Linear(a, 1, 0.5f).SetLoops(-1));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    Frames(30);
    EXPECT_TRUE(sequence.IsComplete());
}

}  // namespace
}  // namespace Kestrel::Tween
