/*
 * Checks how a test loop turns seconds into whole frames, with game time running at normal speed,
 * doubled and stopped.
 */
#include "support/TestLoop.h"

#include <gtest/gtest.h>

namespace Kestrel::Testing {
namespace {

TEST(TestLoopTest, SecondsStepsWholeFramesOfGameTime) {
    TestLoop test;
    test.Seconds(0.5f);
    EXPECT_EQ(test.Loop().Time().FrameCount(), 30);
    test.Loop().Time().SetTimeScale(2);
    test.Seconds(0.5f);
    // At scale 2, half a game second takes only 15 more frames: 30 + 15.
    EXPECT_EQ(test.Loop().Time().FrameCount(), 45);
}

TEST(TestLoopTest, SecondsWithAStoppedClockStepsRealTimeInsteadOfHanging) {
    TestLoop test;
    test.Loop().Time().SetTimeScale(0);
    test.Seconds(0.5f);
    EXPECT_EQ(test.Loop().Time().FrameCount(), 30);
    EXPECT_EQ(test.Loop().Time().Time(), 0.0);
}

}  // namespace
}  // namespace Kestrel::Testing
