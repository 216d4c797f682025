/*
 * Checks the JSON lines that level and tutorial events become. A level event reaches the events
 * file as soon as it is sent, while a tutorial step stays in the service's buffer until a level
 * event takes it along. Where a whole line is compared, a change in key order, in a default value
 * or in the time format fails the test.
 */
#include "game/levels/AnalyticsEvents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/levels/AnalyticsSandbox.h"

namespace Kestrel {
namespace {

class AnalyticsEventsTest : public ::testing::Test {
protected:
    Testing::AnalyticsSandbox analytics{"analytics-events"};
};

// The level_count is the sum of the first two arguments, here 5 + 8 = 13.
TEST_F(AnalyticsEventsTest, LevelStartIsSentAtOnceWithItsParametersInOrder) {
    AnalyticsEvents::SendLevelStarted(5, 8, "Level 3", 0, false);
    EXPECT_TRUE(analytics.Service().Buffered().empty());
    EXPECT_EQ(analytics.WrittenLines(),
              std::vector<std::string>{
                  R"({"name":"level_start","parameters":{"level_number":5,"level_name":"Level 3","level_count":13,)"
                  R"("level_diff":"normal","level_loop":0,"level_random":false,"level_type":"normal","game_mode":"normal"},)"
                  R"("time":"2026-12-23T09:00:00.000Z"})"});
}

// A time of zero is still written as a field, and level_count is again a sum, 2 + 3 = 5.
TEST_F(AnalyticsEventsTest, LevelFinishAddsResultTimeAndProgressEvenForZeroSeconds) {
    AnalyticsEvents::SendLevelFinished(2, 3, "Forest", 1, 0, true);
    EXPECT_EQ(analytics.WrittenLines(),
              std::vector<std::string>{
                  R"({"name":"level_finish","parameters":{"level_number":2,"level_name":"Forest","level_count":5,)"
                  R"("level_diff":"normal","level_loop":1,"level_random":true,"level_type":"normal","game_mode":"normal",)"
                  R"("result":"win","time":0,"progress":100},"time":"2026-12-23T09:00:00.000Z"})"});
}

TEST_F(AnalyticsEventsTest, TutorialStepWaitsForTheNextLevelEventsSend) {
    AnalyticsEvents::SendTutorStep("01_downSwipe");
    ASSERT_EQ(analytics.Service().Buffered().size(), 1u);
    EXPECT_EQ(analytics.Service().Buffered()[0].name, "tutorial");
    EXPECT_TRUE(analytics.WrittenLines().empty());

    AnalyticsEvents::SendLevelStarted(1, 1, "Level 1", 0, false);
    auto lines = analytics.WrittenLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"name":"tutorial","parameters":{"step_name":"01_downSwipe"},"time":"2026-12-23T09:00:00.000Z"})");
    // With position 0 rfind can match only at the very start, so this is a prefix test.
    EXPECT_EQ(lines[1].rfind(R"({"name":"level_start")", 0), 0u);
}

// The counters come from the save file; a huge one must not overflow.
TEST_F(AnalyticsEventsTest, LevelCountSaturatesInsteadOfOverflowing) {
    // This is the largest 32-bit int, so adding 5 has to stop there rather than wrap to a negative
    // count.
    AnalyticsEvents::SendLevelStarted(2147483647, 5, "Level 1", 0, false);
    auto lines = analytics.WrittenLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("level_count":2147483647,)"), std::string::npos);
}

TEST_F(AnalyticsEventsTest, NothingIsReportedWhileAnalyticsIsOff) {
    analytics.Service().SetEnabled(false);
    AnalyticsEvents::SendTutorStep("01_downSwipe");
    AnalyticsEvents::SendLevelStarted(1, 1, "Level 1", 0, false);
    EXPECT_TRUE(analytics.Service().Buffered().empty());
    // The sandbox removes this directory and does not create it, so its absence shows that no
    // event was written.
    EXPECT_FALSE(std::filesystem::exists(analytics.Directory()));
}

}  // namespace
}  // namespace Kestrel
