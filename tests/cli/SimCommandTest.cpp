#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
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

// The shortest solution of every shipped level (as `kestrel level solve`
// found it) plays it to the end: every vehicle leaves through an exit of its colour.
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
                         ::testing::Values(
                                           Solution{"01-first-drive.json", "UR"},
                                           Solution{"02-straight-out.json", "L"},
                                           Solution{"03-mind-the-hole.json", "U"},
                                           Solution{"04-two-doors.json", "RD"},
                                           Solution{"05-red-and-blue.json", "RU"},
                                           Solution{"06-round-the-corner.json", "ULD"},
                                           Solution{"07-first-ramp.json", "LDL"},
                                           Solution{"08-not-that-way.json", "URD"},
                                           Solution{"09-back-and-forth.json", "DRLD"},
                                           Solution{"10-potholes.json", "DLUR"},
                                           Solution{"11-side-street.json", "RURD"},
                                           Solution{"12-parking-bay.json", "DRLUR"},
                                           Solution{"13-slip-road.json", "RURUD"},
                                           Solution{"14-three-for-the-road.json", "RDLUL"},
                                           Solution{"15-mind-the-gap.json", "RULDRU"},
                                           Solution{"16-loading-ramp.json", "LDLDUR"},
                                           Solution{"17-hold-your-horses.json", "RDURLD"},
                                           Solution{"18-fences-and-a-train.json", "URDLURU"},
                                           Solution{"19-hairpin.json", "DULULUD"},
                                           Solution{"20-crossing-traffic.json", "LUDRLUR"},
                                           Solution{"21-patience.json", "DRURLUL"},
                                           Solution{"22-three-colours.json", "RLDRURLU"},
                                           Solution{"23-picket-fence.json", "URURULUR"},
                                           Solution{"24-one-way-ramp.json", "UDRULRUL"},
                                           Solution{"25-first-out-last.json", "RUDRLDRU"},
                                           Solution{"26-rush-hour.json", "ULDRULDRU"},
                                           Solution{"27-ferry-queue.json", "DLURULDLU"},
                                           Solution{"28-make-way.json", "LURURDRLU"},
                                           Solution{"29-wrong-turn.json", "DURDRUDLD"},
                                           Solution{"30-crossroads.json", "DRULDLDRUL"},
                                           Solution{"31-swiss-cheese.json", "URDULDRURUD"},
                                           Solution{"32-school-run.json", "ULDRULDLURU"},
                                           Solution{"33-four-colours.json", "RLURDRLURDL"},
                                           Solution{"34-the-long-way-round.json", "ULDRDLULUDL"},
                                           Solution{"35-double-parked.json", "DLULDRULRDL"},
                                           Solution{"36-ramps-and-rails.json", "ULURDRDLDRDR"},
                                           Solution{"37-bait-and-switch.json", "UDRULDRURULD"},
                                           Solution{"38-twin-garages.json", "ULURULDRULRU"},
                                           Solution{"39-the-big-lot.json", "RDLURDLUDRDR"},
                                           Solution{"40-night-shift.json", "DRDRULURDRLU"},
                                           Solution{"41-gridlock.json", "ULDRULRDLULDR"},
                                           Solution{"42-dont-rush-it.json", "RULDRDLUDRULU"},
                                           Solution{"43-car-wash.json", "RDLURUDLURDRU"},
                                           Solution{"44-ramp-trap.json", "DLRDRULULDRUL"},
                                           Solution{"45-freight-yard.json", "URURDLURULRDL"},
                                           Solution{"46-switchback.json", "ULDLURURDLURD"},
                                           Solution{"47-multi-storey.json", "ULDLRULDRDLDRU"},
                                           Solution{"48-ring-road.json", "LDLURDLURDLURD"},
                                           Solution{"49-toll-booths.json", "URDRDRLURLDULD"},
                                           Solution{"50-tight-squeeze.json", "DLDLURUDRDURUL"},
                                           Solution{"51-convoy.json", "ULDRDRURDRDLDRL"},
                                           Solution{"52-customs.json", "DRULDLURDLDLURL"},
                                           Solution{"53-level-crossing.json", "URUDLDLURDLULRD"},
                                           Solution{"54-zigzag.json", "LDRULUDLUDRURDLU"},
                                           Solution{"55-container-port.json", "ULDRUDRUDRULUDRU"},
                                           Solution{"56-spaghetti-junction.json", "ULDRDRURDLURLDLUR"},
                                           Solution{"57-mountain-pass.json", "RDLDRULRDLRULDLRUL"},
                                           Solution{"58-grand-depot.json", "DULDRDLULDLURULDLU"},
                                           Solution{"59-long-haul.json", "RDLURDLURUDLURDLRDL"},
                                           Solution{"60-last-delivery.json", "RURDULDLURDRULDRULDRU"}),
                         [](const ::testing::TestParamInfo<Solution>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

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

TEST_F(SimCommandTest, ATurnThatNeverEndsIsReportedWithTheVehiclesStillTravelling) {
    const std::string file = WriteLevel(R"({"format": 1, "rows": 2, "columns": 3,
        "vehicles": [{"id": "slow", "cell": [0, 0], "color": "Red"}, {"id": "parked", "cell": [1, 2], "color": "Red"}],
        "tuning": {"travelTime": 1000}})");
    auto result = KestrelProcess::Run("sim '" + file + "' --swipes R");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "kestrel sim: " + file +
                              ": turn 1 (R) has not ended after 10 minutes of game time; still travelling: slow\n");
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
