/*
 * Runs coroutines on a component and checks when they start, resume and end. StartRoutine runs the
 * body up to its first wait, and the loop resumes it in later frames once the wait is over. Each
 * step is noted with its frame number, so one list of strings shows both order and timing. The
 * remaining tests cover what ends a routine early: its handle, an inactive or destroyed node,
 * StopAllRoutines or an exception.
 */
#include "engine/runtime/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

using Steps = std::vector<std::string>;

// Writes each step of its routines with the frame it ran in.
class Waiter : public Component {
public:
    explicit Waiter(Steps& steps) : _steps(steps) {}

    Routine WaitGame(float seconds) {
        Note("start");
        co_await WaitSeconds(seconds);
        Note("game wait over");
    }
    Routine WaitReal(float seconds) {
        Note("start");
        co_await WaitRealSeconds(seconds);
        Note("real wait over");
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Note("frame " + std::to_string(i));
            co_await NextFrame();
        }
        Note("frames over");
    }
    Routine Until(const bool& flag) {
        // The condition reads the caller's variable by reference, so that variable has to live as
        // long as the routine waits.
        co_await WaitUntil([&flag] { return flag; });
        Note("condition held");
    }
    Routine Outer() {
        Note("outer start");
        co_await Inner();
        Note("outer end");
    }
    Routine Inner() {
        Note("inner start");
        co_await WaitSeconds(0.1f);
        Note("inner end");
    }
    Routine Failing() {
        Note("before");
        co_await NextFrame();
        // Thrown after a wait, so the exception comes out while the loop resumes the routine, not
        // inside StartRoutine.
        throw std::runtime_error("tile 3 has no mover");
    }
    // Never finishes by itself, so a handle that is no longer running proves that something
    // stopped it.
    Routine Forever() {
        for (;;) {
            Note("tick");
            co_await NextFrame();
        }
    }

private:
    void Note(std::string what) {
        // Gives entries such as "start @1", the step followed by the frame count at that moment.
        _steps.push_back(what + " @" + std::to_string(Loop().Time().FrameCount()));
    }
    Steps& _steps;
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        node = test.Scene().CreateNode("Node");
        waiter = node->AddComponent<Waiter>(steps);
    }
    // Declared before the loop and so destroyed after it, since the waiter keeps a reference to
    // this list.
    Steps steps;
    Testing::TestLoop test;
    SceneNode* node;
    Waiter* waiter;
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitAndThenWaitsGameTime) {
    test.Frames(1);
    waiter->StartRoutine(waiter->WaitGame(0.5f));
    EXPECT_EQ(steps, Steps{"start @1"});
    // The wait began at frame 1 and needs 30 frames of 1/60 s, so 29 more are not enough and it
    // ends in frame 31.
    test.Frames(29);
    EXPECT_EQ(steps.size(), 1u);
    test.Frames(1);
    EXPECT_EQ(steps, (Steps{"start @1", "game wait over @31"}));
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    test.Loop().Time().SetTimeScale(0.5f);
    auto game = waiter->StartRoutine(waiter->WaitGame(0.5f));
    auto real = waiter->StartRoutine(waiter->WaitReal(0.5f));
    // After 30 frames 0.5 s of real time has passed but only 0.25 s of game time; the game wait
    // needs 60 frames.
    test.Frames(30);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_FALSE(real.IsRunning());
    test.Frames(30);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(steps, (Steps{"start @0", "start @0", "real wait over @30", "game wait over @60"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameTimeWaits) {
    test.Loop().Time().SetTimeScale(0);
    auto game = waiter->StartRoutine(waiter->WaitGame(0.1f));
    // A full second of real time, ten times the wait, adds nothing to game time.
    test.Frames(60);
    EXPECT_TRUE(game.IsRunning());
}

TEST_F(RoutineTest, NextFrameWaitsExactlyOneFrame) {
    waiter->StartRoutine(waiter->Frames(2));
    test.Frames(3);
    // The first step runs inside StartRoutine, before any frame, and each of the two waits then
    // takes one frame.
    EXPECT_EQ(steps, (Steps{"frame 0 @0", "frame 1 @1", "frames over @2"}));
}

TEST_F(RoutineTest, WaitUntilChecksTheConditionOncePerFrame) {
    bool flag = false;
    auto handle = waiter->StartRoutine(waiter->Until(flag));
    test.Frames(5);
    EXPECT_TRUE(handle.IsRunning());
    // Set between frames 5 and 6, so the check in frame 6 is the first to see it.
    flag = true;
    test.Frames(1);
    EXPECT_EQ(steps, Steps{"condition held @6"});
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineCanAwaitAnotherAndGoesOnWhenItIsDone) {
    auto handle = waiter->StartRoutine(waiter->Outer());
    // The inner wait of 0.1 s takes 6 frames, so after 5 neither routine has moved on.
    test.Frames(5);
    EXPECT_EQ(steps, (Steps{"outer start @0", "inner start @0"}));
    test.Frames(1);
    EXPECT_EQ(steps, (Steps{"outer start @0", "inner start @0", "inner end @6", "outer end @6"}))
        << "the outer routine goes on in the frame the inner one ends";
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingByHandleEndsTheRoutineAndTheRoutinesItAwaits) {
    auto handle = waiter->StartRoutine(waiter->Outer());
    waiter->StopRoutine(handle);
    test.Frames(10);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(steps, (Steps{"outer start @0", "inner start @0"}));
    // The inner routine is the one that was waiting; a count of 0 shows that it was not left
    // behind when the outer one was stopped.
    EXPECT_EQ(test.Loop().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheNodeStopsItsRoutinesForGood) {
    auto handle = waiter->StartRoutine(waiter->Forever());
    test.Frames(1);
    node->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Activating the node again does not revive the routine, so no tick follows the one of frame
    // 1.
    node->SetActive(true);
    test.Frames(3);
    EXPECT_EQ(steps, (Steps{"tick @0", "tick @1"}));
}

TEST_F(RoutineTest, DeactivatingAParentStopsTheRoutinesBelowIt) {
    SceneNode* parent = test.Scene().CreateNode("Parent");
    node->SetParent(parent);
    auto handle = waiter->StartRoutine(waiter->Forever());
    parent->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DestroyingTheNodeStopsItsRoutines) {
    auto handle = waiter->StartRoutine(waiter->Forever());
    test.Loop().Destroy(node);
    // Destruction is deferred to the end of the frame, after waiting routines have resumed, which
    // is why "tick @1" is still written.
    test.Frames(1);
    EXPECT_FALSE(handle.IsRunning());
    test.Frames(3);
    EXPECT_EQ(steps, (Steps{"tick @0", "tick @1"})) << "it still runs in the frame of the destruction request";
    EXPECT_EQ(test.Loop().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentLetsItsRoutinesRun) {
    auto handle = waiter->StartRoutine(waiter->Forever());
    // Unlike an inactive node, a disabled component keeps its routines; only its node's state
    // matters to them.
    waiter->SetEnabled(false);
    test.Frames(1);
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveNode) {
    node->SetActive(false);
    LogCapture log;
    auto handle = waiter->StartRoutine(waiter->Forever());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Messages(LogLevel::Error), Steps{"Routine could not be started on Node: its node is inactive"});
    // The start is refused before the body runs, so not even the first tick is noted.
    EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThisComponentsRoutines) {
    Steps otherSteps;
    // A second component on the same node shows that the stop goes by component and not by node.
    auto* other = node->AddComponent<Waiter>(otherSteps);
    auto mine = waiter->StartRoutine(waiter->Forever());
    auto theirs = other->StartRoutine(other->Forever());
    waiter->StopAllRoutines();
    EXPECT_FALSE(mine.IsRunning());
    EXPECT_TRUE(theirs.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatThrowsEndsAndTheLogSaysWhy) {
    LogCapture log;
    auto handle = waiter->StartRoutine(waiter->Failing());
    // The routine resumes and throws in frame 1; the single error expected after frame 2 shows
    // that it is not resumed again.
    test.Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              Steps{"A routine stopped with an exception: tile 3 has no mover"});
}

}  // namespace
}  // namespace Kestrel::Engine
