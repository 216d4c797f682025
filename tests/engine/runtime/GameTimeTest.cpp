/*
 * Feeds frame lengths by hand to a clock and checks its scaled time, real time, frame count and
 * smoothed frame length. No loop is involved, so each expected value follows directly from the
 * Advance calls and the scale set before them.
 */
#include "engine/runtime/GameTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Kestrel::Engine {
namespace {

TEST(GameTimeTest, GameTimeIsFrameTimeTimesTheScaleAndRealTimeIgnoresTheScale) {
    GameTime time;
    time.Advance(0.1f);
    // The scale applies to later frames only: 0.1 + 0.2 * 0.5 gives 0.2 s of game time against 0.3
    // s of real time.
    time.SetTimeScale(0.5f);
    time.Advance(0.2f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.2f);
    EXPECT_NEAR(time.Time(), 0.2, 1e-6);
    EXPECT_NEAR(time.RealTimeSinceStartup(), 0.3, 1e-6);
    EXPECT_EQ(time.FrameCount(), 2);

    time.SetTimeScale(0);
    time.Advance(1);
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_NEAR(time.Time(), 0.2, 1e-6);
    EXPECT_NEAR(time.RealTimeSinceStartup(), 1.3, 1e-6);
}

TEST(GameTimeTest, SmoothedFrameTimeIsTheAverageOfTheRecentFrames) {
    GameTime time;
    EXPECT_EQ(time.SmoothDeltaTime(), 0.0f);
    time.Advance(0.01f);
    time.Advance(0.03f);
    // The average covers the two frames seen so far, 0.04 / 2, not a whole window padded with
    // zeros.
    EXPECT_FLOAT_EQ(time.SmoothDeltaTime(), 0.02f);

    // One long frame among steady ones moves the average only a little...
    for (std::size_t i = 0; i < GameTime::kSmoothingFrames; ++i) time.Advance(1.0f / 60);
    time.Advance(0.5f);
    // The window now holds the long frame and kSmoothingFrames - 1 steady ones.
    EXPECT_NEAR(time.SmoothDeltaTime(), (0.5f + (GameTime::kSmoothingFrames - 1) / 60.0f) / GameTime::kSmoothingFrames,
                1e-6f);
    // ...and is forgotten after a window of frames.
    for (std::size_t i = 0; i < GameTime::kSmoothingFrames; ++i) time.Advance(1.0f / 60);
    EXPECT_NEAR(time.SmoothDeltaTime(), 1.0f / 60, 1e-6f);
}

TEST(GameTimeTest, BadDeltasAndScalesCountAsZero) {
    GameTime time;
    time.Advance(-1);
    time.Advance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(time.Time(), 0.0);
    EXPECT_EQ(time.RealTimeSinceStartup(), 0.0);
    EXPECT_EQ(time.SmoothDeltaTime(), 0.0f);

    time.SetTimeScale(-2);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    time.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    time.Advance(0.5f);
    // A NaN that got into the running sum would stay there for good.
    EXPECT_FALSE(std::isnan(time.Time()));
}

}  // namespace
}  // namespace Kestrel::Engine
