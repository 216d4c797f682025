/*
 * Checks how presses, moves and releases become touch phases, one per frame. The input calls only
 * queue what happened; BeginFrame takes the next step from the queue, and the touch then keeps
 * that state until the next frame. Most tests drive TouchInput directly, while the last goes
 * through the frame loop and reads from a component's hook.
 */
#include "engine/platform/TouchInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

// What the game reads in one frame: "-" for no touch, else phase@x,y.
std::string Read(const TouchInput& input) {
    // GetTouch throws when there is no touch, so the count has to be asked first.
    if (input.TouchCount() == 0) return "-";
    const Touch touch = input.GetTouch(0);
    return std::string(TouchPhaseName(touch.phase)) + "@" + std::to_string(static_cast<int>(touch.position.x)) + "," +
           std::to_string(static_cast<int>(touch.position.y));
}

class TouchInputTest : public ::testing::Test {
protected:
    // The order matters: read before BeginFrame, the touch would still be that of the frame
    // before.
    std::string Frame() {
        input.BeginFrame();
        return Read(input);
    }
    TouchInput input;
};

TEST_F(TouchInputTest, ASwipeReadsAsBeganMovedStationaryEndedOnePhasePerFrame) {
    EXPECT_EQ(Frame(), "-");
    input.Press({100, 200});
    EXPECT_EQ(Frame(), "Began@100,200");
    EXPECT_EQ(Frame(), "Stationary@100,200");
    input.MoveTo({120, 200});
    input.MoveTo({150, 260});
    EXPECT_EQ(Frame(), "Moved@150,260") << "drags between two frames fold into one";
    input.MoveTo({150, 260});
    EXPECT_EQ(Frame(), "Stationary@150,260") << "a drag to the same place is no movement";
    // The release brings a new position of its own, which is reported with Ended and not as a
    // separate move.
    input.Release({160, 270});
    EXPECT_EQ(Frame(), "Ended@160,270");
    EXPECT_EQ(Frame(), "-");
}

TEST_F(TouchInputTest, APressAndReleaseFedInOneFrameAreStillSeenAsBeganThenEnded) {
    // All three are queued before the first frame, yet each phase gets its own. Began still
    // reports x = 10, although the finger had moved on by then.
    input.Press({10, 10});
    input.MoveTo({40, 10});
    input.Release({50, 10});
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(Frame());
    EXPECT_EQ(frames, (std::vector<std::string>{"Began@10,10", "Moved@40,10", "Ended@50,10", "-"}));
}

TEST_F(TouchInputTest, ACancelEndsTheTouchAndInputWithoutATouchIsIgnored) {
    // No touch is down, so none of the three may be queued; one frame for each would bring any of
    // them to light.
    input.MoveTo({5, 5});
    input.Release({5, 5});
    input.Cancel();
    EXPECT_EQ(Frame(), "-");
    EXPECT_EQ(Frame(), "-");
    EXPECT_EQ(Frame(), "-");
    EXPECT_FALSE(input.HasQueuedInput());
    input.Press({1, 2});
    input.Cancel();
    EXPECT_EQ(Frame(), "Began@1,2");
    // Cancel takes no position, so the touch ends at the last one known.
    EXPECT_EQ(Frame(), "Canceled@1,2");
    EXPECT_EQ(Frame(), "-");
}

TEST_F(TouchInputTest, AskingForATouchThatIsNotThereThrowsRatherThanInventingOne) {
    EXPECT_THROW(input.GetTouch(0), std::out_of_range);
    input.Press({1, 1});
    input.BeginFrame();
    // One touch is down, so index 0 is valid and 1 is the first index out of range.
    EXPECT_THROW(input.GetTouch(1), std::out_of_range);
}

// Reads the touch in its per-frame hook, as the swipe detector does.
class TouchReader : public Component {
public:
    std::vector<std::string> seen;

protected:
    // Adds one entry per frame, so the length of the list also shows that the hook ran once in
    // each.
    void OnFrame() override { seen.push_back(Read(Loop().Input())); }
};

TEST(TouchInputFrameTest, TheFrameLoopAdvancesTheTouchBeforeAnyHook) {
    Testing::TestLoop test;
    auto* reader = test.Scene().CreateNode("Reader")->AddComponent<TouchReader>();
    test.Frames(1);
    test.Loop().Input().Press({30, 40});
    test.Frames(1);
    test.Loop().Input().Release({30, 90});
    // The first of these frames shows the release, the second that the touch is gone.
    test.Frames(2);
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"-", "Began@30,40", "Ended@30,90", "-"}));
}

}  // namespace
}  // namespace Kestrel::Engine
