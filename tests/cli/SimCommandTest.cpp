#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "KestrelProcess.h"

namespace Kestrel::Testing {
namespace {

std::string Example(const std::string& name) { return SourcePath("content/levels/" + name); }

class SimCommandTest : public ::testing::Test {
protected:
    std::string WriteLevel(const std::string& text) {
        std::ofstream(_file) << text;
        return _file.string();
    }
    void TearDown() override { std::filesystem::remove(_file); }

    std::filesystem::path _file =
        std::filesystem::temp_directory_path() / ("kestrel-sim-" + std::to_string(::getpid()) + ".json");
};

struct Solution {
    const char* file;
    const char* swipes;
};

class SimSolvesTheExamples : public ::testing::TestWithParam<Solution> {};

// The intended solution of every example level plays it to the end: every
// vehicle leaves through an exit of its colour.
TEST_P(SimSolvesTheExamples, PlaysTheIntendedSolutionToTheEnd) {
    auto result = KestrelProcess::Run("sim " + Example(GetParam().file) + " --swipes " + GetParam().swipes);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    auto report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["turns"], std::string(GetParam().swipes).size());
    EXPECT_EQ(report["complete"], true);
    ASSERT_FALSE(report["vehicles"].empty());
    for (const auto& vehicle : report["vehicles"]) EXPECT_EQ(vehicle["onBoard"], false) << vehicle.dump();
}

INSTANTIATE_TEST_SUITE_P(Examples, SimSolvesTheExamples,
                         ::testing::Values(Solution{"01-first-drive.json", "UR"},
                                           Solution{"02-fences-and-a-train.json", "URDLURU"},
                                           Solution{"03-three-colours.json", "RLDRULUR"},
                                           Solution{"04-rush-hour.json", "ULDRULDRU"},
                                           Solution{"05-parking-bay.json", "DRLUR"},
                                           Solution{"06-mind-the-gap.json", "RULDRU"},
                                           Solution{"07-crossing-traffic.json", "LUDRLUR"},
                                           Solution{"08-one-way-ramp.json", "UDRULRUL"},
                                           Solution{"09-make-way.json", "LURURDRLU"},
                                           Solution{"10-crossroads.json", "DLRULDLDRU"},
                                           Solution{"11-gridlock.json", "ULDRULRDLULDR"}));

TEST_F(SimCommandTest, PrintsTheReportInTheDocumentedForm) {
    auto result = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes UR");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "{\"level\": \"First drive\", \"turns\": 2, \"complete\": true,\n"
              " \"vehicles\": [{\"id\": \"red1\", \"color\": \"Red\", \"cell\": [2, 3], \"onBoard\": false}, "
              "{\"id\": \"red2\", \"color\": \"Red\", \"cell\": [2, 3], \"onBoard\": false}]}\n");
}

TEST_F(SimCommandTest, AnUnfinishedLevelShowsWhereTheVehiclesStopped) {
    auto result = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes U");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "{\"level\": \"First drive\", \"turns\": 1, \"complete\": false,\n"
              " \"vehicles\": [{\"id\": \"red1\", \"color\": \"Red\", \"cell\": [2, 0], \"onBoard\": true}, "
              "{\"id\": \"red2\", \"color\": \"Red\", \"cell\": [2, 2], \"onBoard\": true}]}\n");
}

TEST_F(SimCommandTest, SwipesAfterTheEndOfTheLevelAreNotPlayed) {
    auto result = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes URLD");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    auto report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["turns"], 2);
    EXPECT_EQ(report["complete"], true);
}

TEST_F(SimCommandTest, TurnsInWhichNothingMovesStillCount) {
    // The second D finds both vehicles in row 0 already: nothing moves.
    auto result = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes DDL");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    auto report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["turns"], 3);
    EXPECT_EQ(report["vehicles"][0]["cell"], nlohmann::json::parse("[0, 0]"));
    EXPECT_EQ(report["vehicles"][1]["cell"], nlohmann::json::parse("[0, 1]"));
}

TEST_F(SimCommandTest, ARefusedLevelFileExitsWithTwoAndItsMessage) {
    const std::string file = WriteLevel(R"({"format": 1, "rows": 1, "columns": 3,
        "vehicles": [{"cell": [0, 0], "color": "Red"}]})");
    auto result = KestrelProcess::Run("sim '" + file + "' --swipes R");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, file + ": /rows: a board needs at least two rows, found 1\n");
}

// A turn of a level the reader accepts ends well inside the simulator's
// 10-minute bound; a travel time that would pass it is refused with the file.
TEST_F(SimCommandTest, ALevelWhoseTurnCouldNeverEndIsRefused) {
    const std::string file = WriteLevel(R"({"format": 1, "rows": 2, "columns": 3,
        "vehicles": [{"id": "slow", "cell": [0, 0], "color": "Red"}, {"id": "parked", "cell": [1, 2], "color": "Red"}],
        "tuning": {"travelTime": 1000}})");
    auto result = KestrelProcess::Run("sim '" + file + "' --swipes R");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, file + ": /tuning/travelTime: at most 10 seconds, found 1000\n");
}

TEST_F(SimCommandTest, TheLogGoesToStderrOnlyWhenAsked) {
    auto quiet = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes U");
    EXPECT_EQ(quiet.err, "");
    auto logged = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes U --log");
    EXPECT_EQ(logged.out, quiet.out);
    EXPECT_NE(logged.err.find("info: Turn 1 (U) is over"), std::string::npos) << logged.err;
}

TEST_F(SimCommandTest, BadArgumentsAreRefusedWithTheUsage) {
    struct Case {
        const char* arguments;
        const char* reason;
    };
    for (Case c : {Case{"sim", "a level file is required"}, Case{"sim a.json", "--swipes is required"},
                   Case{"sim a.json --swipes", "--swipes needs a sequence of U, D, L and R"},
                   Case{"sim a.json --swipes UX", "--swipes takes the letters U, D, L and R, not 'X'"},
                   Case{"sim a.json b.json --swipes U", "one level file at a time, not also 'b.json'"},
                   Case{"sim a.json --swipes U --fast", "unknown option '--fast'"}}) {
        auto result = KestrelProcess::Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        EXPECT_EQ(result.err,
                  std::string("kestrel sim: ") + c.reason + "\nUsage: kestrel sim LEVEL.json --swipes SEQ [--log]\n");
    }
}

}  // namespace
}  // namespace Kestrel::Testing
