// The simulator's play on levels built in code, with values beyond what a
// level file may hold: its 10-minute bounds still end the run with a reason.

#include "cli/Simulation.h"

#include <gtest/gtest.h>

namespace Kestrel::Cli {
namespace {

const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content";

// One red vehicle in the bottom row of a 2 x 3 board, an exit for it on the right.
LevelFile OneWayOut() {
    LevelFile level;
    level.name = "One way out";
    level.rows = 2;
    level.columns = 3;
    level.exits = {{{0, 2}, ColorType::Red, MoveDirection::Right, 3}};
    level.vehicles = {{"only", {0, 0}, ColorType::Red, MoveDirection::Right}};
    return level;
}

// Loads the level and plays the swipes, returning the first failure from either step, or an empty
// string if both succeed. The report is filled in even when the play fails, but stays untouched
// when the level does not load.
std::string Play(LevelFile level, const std::vector<MoveDirection>& swipes, SimulationReport* report = nullptr) {
    LevelSession session(kContent);
    if (std::string failure = session.Load(std::move(level)); !failure.empty()) return failure;
    std::string failure = Simulation::Play(session, swipes);
    if (report) *report = Simulation::Report(session);
    return failure;
}

TEST(SimulationTest, ATurnStillRunningAfterTenMinutesEndsTheRunNamingWhatStillTravels) {
    LevelFile level = OneWayOut();
    // With no exit the vehicle slides from column 0 to column 2. Two cells at 1000 s each take
    // 2000 s, far beyond the 600 s bound. The parked vehicle already stands at the right edge, so
    // the message must not name it.
    level.exits.clear();
    level.vehicles.push_back({"parked", {1, 2}, ColorType::Red, MoveDirection::Up});
    level.tuning.travelTime = 1000;
    EXPECT_EQ(Play(level, {MoveDirection::Right}),
              "turn 1 (R) has not ended after 10 minutes of game time; still travelling: only");
}

TEST(SimulationTest, AnEndOfLevelWaitBeyondTenMinutesEndsTheRunWithoutWaiting) {
    struct Case {
        float waitSeconds;
        const char* failure;
    };
    // The bound itself is still allowed: 600 s passes and 601 s does not.
    for (Case c : {Case{1e9f, "the level is complete, but its end-of-level wait of 1e+09 s does not end within 10 "
                              "minutes of game time"},
                   Case{601, "the level is complete, but its end-of-level wait of 601 s does not end within 10 "
                             "minutes of game time"},
                   Case{600, ""}, Case{0, ""}}) {
        LevelFile level = OneWayOut();
        level.tuning.waitSeconds = c.waitSeconds;
        SimulationReport report;
        EXPECT_EQ(Play(level, {MoveDirection::Right}, &report), c.failure) << c.waitSeconds;
        // The vehicle is out before the wait begins, so the level counts as complete with one turn
        // even when the wait is reported as a failure.
        EXPECT_TRUE(report.complete) << c.waitSeconds;
        EXPECT_EQ(report.turns, 1) << c.waitSeconds;
    }
}

TEST(SimulationTest, TheReportTellsWhereEveryVehicleEnded) {
    SimulationReport report;
    ASSERT_EQ(Play(OneWayOut(), {MoveDirection::Up}, &report), "");
    EXPECT_EQ(report.level, "One way out");
    EXPECT_FALSE(report.complete);
    ASSERT_EQ(report.vehicles.size(), 1u);
    // Cells hold the row first: Up takes the vehicle from row 0 to row 1 and leaves it in column
    // 0.
    EXPECT_EQ(report.vehicles[0].cell, (Engine::Vec2i{1, 0}));
    EXPECT_TRUE(report.vehicles[0].onBoard);
}

}  // namespace
}  // namespace Kestrel::Cli
