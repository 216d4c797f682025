/*
 * Schedules work on a component, by operation name or as a lambda, then steps the loop frame by
 * frame and checks when it ran. Named calls reach the component through the global operation
 * registry, which the fixture fills once for the suite, while each test gets its own loop and
 * node. The component notes the frame number of each ring, so a test can check both the number of
 * calls and their timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/OperationRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

class Bell : public Component {
public:
    void Ring() { rings.push_back(Loop().Time().FrameCount()); }
    std::vector<long long> rings;
};

class DelayedCallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The entry is keyed by the type of Bell, which is what the static_cast in the callback
        // relies on.
        OperationRegistry::Global().Add(std::type_index(typeid(Bell)), "Ring",
                                        [](Component& c) { static_cast<Bell&>(c).Ring(); });
    }
    DelayedCallTest() {
        node = test.Scene().CreateNode("Tower");
        bell = node->AddComponent<Bell>();
    }
    Testing::TestLoop test;
    SceneNode* node;
    Bell* bell;
};

TEST_F(DelayedCallTest, AnOperationIsCalledByNameAfterTheDelayOfGameTime) {
    bell->CallLater("Ring", 0.5f);
    // At 60 frames a second, 29 frames make about 0.483 s, just short of the delay; the 30th
    // reaches 0.5 s.
    test.Frames(29);
    EXPECT_TRUE(bell->rings.empty());
    test.Frames(1);
    EXPECT_EQ(bell->rings, std::vector<long long>{30});
    test.Frames(60);
    EXPECT_EQ(bell->rings.size(), 1u) << "a delayed call runs once";
}

TEST_F(DelayedCallTest, TheDelayFollowsTheTimeScale) {
    // Each frame now counts 2/60 s of game time, so 0.5 s is reached after 15 frames.
    test.Loop().Time().SetTimeScale(2);
    bell->CallLater("Ring", 0.5f);
    test.Frames(15);
    EXPECT_EQ(bell->rings, std::vector<long long>{15});
}

TEST_F(DelayedCallTest, CallsThatFallDueInOneFrameRunInTheOrderOfTheirDueTime) {
    std::vector<std::string> order;
    bell->CallLater([&] { order.push_back("late"); }, 0.03f);
    bell->CallLater([&] { order.push_back("early"); }, 0.02f);
    bell->CallLater([&] { order.push_back("early too"); }, 0.02f);
    // Both delays lie between one frame (0.0167 s) and two (0.0333 s), so all three calls fall due
    // in frame 2. Equal due times keep the order of scheduling.
    test.Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "early too", "late"}));
}

TEST_F(DelayedCallTest, AnUnknownOperationIsLoggedAndNothingIsCalled) {
    LogCapture log;
    bell->CallLater("Chime", 0.1f);
    test.Frames(10);
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Tower has no operation named Chime"});
}

TEST_F(DelayedCallTest, CallsOfADestroyedComponentAreDropped) {
    bool called = false;
    bell->CallLater([&] { called = true; }, 0.1f);
    bell->CallLater("Ring", 0.1f);
    test.Loop().Destroy(node);
    test.Frames(10);
    EXPECT_FALSE(called);
}

TEST_F(DelayedCallTest, CancelCallsDropsOnlyThisComponentsCalls) {
    auto* other = node->AddComponent<Bell>();
    bell->CallLater("Ring", 0.1f);
    other->CallLater("Ring", 0.1f);
    // Both bells sit on the same node, so this shows that calls are dropped by component and not
    // by node.
    bell->CancelCalls();
    test.Frames(10);
    EXPECT_TRUE(bell->rings.empty());
    EXPECT_EQ(other->rings.size(), 1u);
}

TEST_F(DelayedCallTest, ACallMayScheduleAnother) {
    std::vector<long long> frames;
    bell->CallLater(
        [&] {
            frames.push_back(test.Loop().Time().FrameCount());
            // A zero delay asked for while delayed calls run waits for the next frame, hence
            // frames 1 and 2.
            bell->CallLater([&] { frames.push_back(test.Loop().Time().FrameCount()); }, 0);
        },
        0);
    test.Frames(3);
    EXPECT_EQ(frames, (std::vector<long long>{1, 2}));
}

}  // namespace
}  // namespace Kestrel::Engine
