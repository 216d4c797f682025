/*
 * Runs "kestrel sim" as a separate process and checks its exit code, its JSON report on stdout and
 * its messages on stderr. A table of levels and swipes is played through a parameterized test,
 * while single tests pin down the exact report, the log and the refusals. A level that is played
 * exits with 0 even when it is left unfinished; a refused level, argument or swipes file exits
 * with 2. Tests that need their own input write it to temporary files named after the process id,
 * which the fixtures delete in TearDown.
 */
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

// The path is put into the command without quotes by the tests, which works as long as neither the
// source directory nor the level name holds a space or another shell character.
std::string Example(const std::string& name) { return SourcePath("content/levels/" + name); }

// Each test object has one level file at most: a second WriteLevel in the same test replaces the
// text of the first.
class SimCommandTest : public ::testing::Test {
protected:
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file. The simulator started afterwards therefore reads the complete text.
    std::string WriteLevel(const std::string& text) {
        std::ofstream(_file) << text;
        return _file.string();
    }
    // Many tests write no level; std::filesystem::remove then just returns false, so no check is
    // needed here.
    void TearDown() override { std::filesystem::remove(_file); }

    // The process id keeps test programs that run at the same time from overwriting each other's
    // file. Tests in one process share the name, which works because they run one after another
    // and clean up in between.
    std::filesystem::path _file =
        std::filesystem::temp_directory_path() / ("kestrel-sim-" + std::to_string(::getpid()) + ".json");
};

struct Solution {
    const char* file;
    const char* swipes;
};

// Kept apart from SimCommandTest because these runs read shipped levels and need no temporary
// file.
class SimSolvesTheExamples : public ::testing::TestWithParam<Solution> {};

// The shortest solution of every shipped level (as `kestrel level solve`
// found it) plays it to the end: every vehicle leaves through an exit of its colour.
TEST_P(SimSolvesTheExamples, PlaysTheIntendedSolutionToTheEnd) {
    auto result = KestrelProcess::Run("sim " + Example(GetParam().file) + " --swipes " + GetParam().swipes);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    auto report = nlohmann::json::parse(result.out);
    // Swipes after the end of a level are not counted, so equality here also shows that the level
    // did not end early. For "UR" the report must say 2 turns; a level already over after U would
    // say 1.
    EXPECT_EQ(report["turns"], std::string(GetParam().swipes).size());
    EXPECT_EQ(report["complete"], true);
    // With an empty list the loop below would check nothing and the test would pass, so at least
    // one vehicle is required first.
    ASSERT_FALSE(report["vehicles"].empty());
    for (const auto& vehicle : report["vehicles"]) EXPECT_EQ(vehicle["onBoard"], false) << vehicle.dump();
}

// Each entry becomes a test of its own, so one level that no longer solves does not hide the
// others. A level whose layout changes needs its swipes here changed with it if they no longer
// finish it on the last letter.
INSTANTIATE_TEST_SUITE_P(Examples, SimSolvesTheExamples,
                         ::testing::Values(
                                           Solution{"01-first-drive.json", "UR"},
                                           Solution{"02-straight-out.json", "L"},
                                           Solution{"03-mind-the-hole.json", "U"},
                                           Solution{"04-two-doors.json", "RD"},
                                           Solution{"05-red-and-green.json", "RU"},
                                           Solution{"06-round-the-corner.json", "ULD"},
                                           Solution{"07-narrow-lane.json", "LDL"},
                                           Solution{"08-not-that-way.json", "URD"},
                                           Solution{"09-back-and-forth.json", "DRLD"},
                                           Solution{"10-potholes.json", "DLUR"},
                                           Solution{"11-side-street.json", "RURD"},
                                           Solution{"12-parking-bay.json", "DRLUR"},
                                           Solution{"13-slip-road.json", "RURUD"},
                                           Solution{"14-three-for-the-road.json", "RDLUL"},
                                           Solution{"15-mind-the-gap.json", "RULDRU"},
                                           Solution{"16-loading-dock.json", "LDLDUR"},
                                           Solution{"17-hold-your-horses.json", "RDURLD"},
                                           Solution{"18-fences-and-a-train.json", "URDLURU"},
                                           Solution{"19-hairpin.json", "DULULUD"},
                                           Solution{"20-crossing-traffic.json", "LUDRLUR"},
                                           Solution{"21-patience.json", "DRURLUL"},
                                           Solution{"22-three-colours.json", "RLDRURLU"},
                                           Solution{"23-picket-fence.json", "URURULUR"},
                                           Solution{"24-one-way-street.json", "UDRULRUL"},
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
                                           Solution{"36-guard-rails.json", "ULURDRDLDRDR"},
                                           Solution{"37-bait-and-switch.json", "UDRULDRURULD"},
                                           Solution{"38-twin-garages.json", "URULURUDLRU"},
                                           Solution{"39-the-big-lot.json", "RDLURDLUDRDR"},
                                           Solution{"40-night-shift.json", "DRDRULURDRLU"},
                                           Solution{"41-gridlock.json", "ULDRULRDLULDR"},
                                           Solution{"42-dont-rush-it.json", "RULDRDLUDRULU"},
                                           Solution{"43-car-wash.json", "RDLURUDLURDRU"},
                                           Solution{"44-speed-trap.json", "DLRDRULULDRUL"},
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
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. "01-first-drive.json" is cut at the
                             // first dot and becomes "01_first_drive"; the leading number keeps
                             // the names distinct.
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             // std::isalnum is undefined for negative values other than EOF, which
                             // a plain char may hold, hence the cast to unsigned char.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST_F(SimCommandTest, PrintsTheReportInTheDocumentedForm) {
    auto result = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes UR");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The text is compared byte for byte, so spacing, key order and the line break after
    // "complete" are part of what is promised. Both vehicles show the cell [2, 3], which is no
    // collision because neither is on the board any more.
    EXPECT_EQ(result.out,
              "{\"level\": \"First drive\", \"turns\": 2, \"complete\": true,\n"
              " \"vehicles\": [{\"id\": \"red1\", \"color\": \"Red\", \"cell\": [2, 3], \"onBoard\": false}, "
              "{\"id\": \"red2\", \"color\": \"Red\", \"cell\": [2, 3], \"onBoard\": false}]}\n");
}

TEST_F(SimCommandTest, AnUnfinishedLevelShowsWhereTheVehiclesStopped) {
    auto result = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes U");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // A cell is [row, column] and U leads to higher rows: after one U both vehicles stand in row
    // 2, in columns 0 and 2. Stopping short of the end is a result and not an error, so the exit
    // code stays 0.
    EXPECT_EQ(result.out,
              "{\"level\": \"First drive\", \"turns\": 1, \"complete\": false,\n"
              " \"vehicles\": [{\"id\": \"red1\", \"color\": \"Red\", \"cell\": [2, 0], \"onBoard\": true}, "
              "{\"id\": \"red2\", \"color\": \"Red\", \"cell\": [2, 2], \"onBoard\": true}]}\n");
}

// The level ends with the R, as the report for "UR" shows, so L and D are dropped without an error
// and the count stays at 2 rather than 4.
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
    // The final L leaves the vehicles side by side in row 0: the first stands in column 0 and the
    // second stops beside it in column 1.
    EXPECT_EQ(report["vehicles"][0]["cell"], nlohmann::json::parse("[0, 0]"));
    EXPECT_EQ(report["vehicles"][1]["cell"], nlohmann::json::parse("[0, 1]"));
}

TEST_F(SimCommandTest, ARefusedLevelFileExitsWithTwoAndItsMessage) {
    const std::string file = WriteLevel(R"({"format": 1, "rows": 1, "columns": 3,
        "vehicles": [{"cell": [0, 0], "color": "Red"}]})");
    auto result = KestrelProcess::Run("sim '" + file + "' --swipes R");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // The place in the file is given as a JSON Pointer, here "/rows". Comparing the whole of
    // stderr also makes sure that no usage text follows, unlike for bad arguments.
    EXPECT_EQ(result.err, file + ": /rows: a board needs at least two rows, found 1\n");
}

TEST_F(SimCommandTest, ControlCharactersInARefusalAreShownNotSent) {
    const std::string file = WriteLevel(R"({"format": 1, "rows": 2, "columns": 2,
        "vehicles": [{"id": "a\u001b[2J", "cell": [0, 0], "color": "Red"},
                     {"id": "a\u001b[2J", "cell": [0, 1], "color": "Red"}]})");
    auto result = KestrelProcess::Run("sim '" + file + "' --swipes R");
    EXPECT_EQ(result.exitCode, 2);
    // The escape character is printed as "^[", which the literal "[2J" follows. Sent as it is, the
    // sequence would clear the user's terminal. Vehicles are counted from 0, so the second one is
    // /vehicles/1.
    EXPECT_EQ(result.err, file + ": /vehicles/1/id: \"a^[[2J\" is already the id of /vehicles/0\n");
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
    // The limit is checked when the level is read, so the refusal names the file and the field,
    // and no part of a report reaches stdout.
    EXPECT_EQ(result.err, file + ": /tuning/travelTime: at most 10 seconds, found 1000\n");
}

TEST_F(SimCommandTest, TheLogGoesToStderrOnlyWhenAsked) {
    auto quiet = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes U");
    EXPECT_EQ(quiet.err, "");
    auto logged = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes U --log");
    // The report must be the same with and without the log, so that a program reading stdout can
    // parse it either way.
    EXPECT_EQ(logged.out, quiet.out);
    EXPECT_NE(logged.err.find("info: Turn 1 (U) is over"), std::string::npos) << logged.err;
}

TEST_F(SimCommandTest, BadArgumentsAreRefusedWithTheUsage) {
    struct Case {
        const char* arguments;
        const char* reason;
    };
    // The test creates none of the named files, because each of these command lines must be
    // refused for its arguments alone. An option given twice is refused even where its values
    // differ, instead of letting the last one win.
    for (Case c : {Case{"sim", "a level file is required"},
                   Case{"sim a.json", "--swipes or --swipes-file is required"},
                   Case{"sim a.json --swipes", "--swipes needs a sequence of U, D, L and R"},
                   Case{"sim a.json --swipes UX", "--swipes takes the letters U, D, L and R, not 'X'"},
                   Case{"sim a.json b.json --swipes U", "one level file at a time, not also 'b.json'"},
                   Case{"sim a.json --swipes U --fast", "unknown option '--fast'"},
                   Case{"sim a.json --swipes U --swipes R", "--swipes is given twice; give the whole sequence once"},
                   Case{"sim a.json --swipes-file", "--swipes-file needs a file, or - for standard input"},
                   Case{"sim a.json --swipes-file a --swipes-file b", "--swipes-file is given twice; give one file"},
                   Case{"sim a.json --swipes U --feedback a --feedback b", "--feedback is given twice; give one file"},
                   Case{"sim a.json --swipes U --swipes-file -", "--swipes and --swipes-file cannot be given together"}}) {
        auto result = KestrelProcess::Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        // Mistakes on the command line are followed by the usage; a faulty level or swipes file
        // gets its one line of explanation only.
        EXPECT_EQ(result.err,
                  std::string("kestrel sim: ") + c.reason +
                      "\nUsage: kestrel sim LEVEL.json (--swipes SEQ | --swipes-file FILE) [--log] [--feedback FILE]\n")
            << c.arguments;
    }
}

// Adds a second temporary file for swipes beside the level file of the base fixture; the different
// name prefixes keep the two apart under the same process id.
class SimSwipesFileTest : public SimCommandTest {
protected:
    // Binary mode writes line ends and NUL bytes exactly as the test spells them, which matters
    // because the refusals name a line and column.
    std::string WriteSwipes(const std::string& text) {
        std::ofstream(_swipes, std::ios::binary) << text;
        return _swipes.string();
    }
    // This override replaces the one in the base class, so it has to call it; otherwise a level
    // file written by the test would stay behind.
    void TearDown() override {
        SimCommandTest::TearDown();
        std::filesystem::remove(_swipes);
    }

    std::filesystem::path _swipes =
        std::filesystem::temp_directory_path() / ("kestrel-swipes-" + std::to_string(::getpid()) + ".txt");
};

TEST_F(SimSwipesFileTest, AFileOrStandardInputPlaysLikeTheSameLettersOnTheCommandLine) {
    const auto expected = KestrelProcess::Run("sim " + Example("18-fences-and-a-train.json") + " --swipes URDLURU");
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    // Without its spaces, tab, blank line and mixed line ends this reads URDLURU, the same as the
    // swipes above.
    const std::string file = WriteSwipes("U R D\n\tL U\r\nR\n\nU\n");
    // The second form relies on the command being run by a shell, which handles the "<" and feeds
    // the file to standard input.
    for (const std::string& source : {"--swipes-file '" + file + "'", "--swipes-file - <'" + file + "'"}) {
        auto result = KestrelProcess::Run("sim " + Example("18-fences-and-a-train.json") + " " + source);
        EXPECT_EQ(result.exitCode, 0) << source << ": " << result.err;
        EXPECT_EQ(result.out, expected.out) << source;
        EXPECT_EQ(result.err, "") << source;
    }
}

TEST_F(SimSwipesFileTest, AFaultyFileIsRefusedWithThePlace) {
    struct Case {
        std::string text;
        std::string refusal;  // after the file's name
    };
    // Lines and columns count from 1, and white space takes up a column: in "D x" the x is at
    // column 3. Small letters are refused rather than converted. The NUL case passes the length 2,
    // since a string built from the bare literal would end before the NUL, and the message shows
    // that byte as '\x00'.
    for (const Case& c : {Case{"UR\nD x\n", ": line 2, column 3: a swipe is one of the letters U, D, L and R, not 'x'"},
                          Case{"ud", ": line 1, column 1: a swipe is one of the letters U, D, L and R, not 'u'"},
                          Case{std::string("U\0", 2), ": line 1, column 2: a swipe is one of the letters U, D, L and R, not '\\x00'"},
                          Case{"U,R", ": line 1, column 2: a swipe is one of the letters U, D, L and R, not ','"}}) {
        const std::string file = WriteSwipes(c.text);
        auto result = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes-file '" + file + "'");
        EXPECT_EQ(result.exitCode, 2) << c.refusal;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "kestrel sim: " + file + c.refusal + "\n");
    }
    // One letter more than the limit: the first 1000000 are accepted, and the refusal points at
    // column 1000001, the first one too many.
    const std::string endless = WriteSwipes(std::string(1'000'001, 'U'));
    auto tooMany = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes-file '" + endless + "'");
    EXPECT_EQ(tooMany.exitCode, 2);
    EXPECT_EQ(tooMany.err, "kestrel sim: " + endless + ": line 1, column 1000001: more than 1000000 swipes\n");
    // An empty input is a valid sequence of no swipes, whereas "--swipes" with nothing after it is
    // refused as a missing value.
    auto fromInput = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes-file - </dev/null");
    EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;  // no swipes: the level as it starts
    auto missing = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes-file /nonexistent/swipes");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "kestrel sim: /nonexistent/swipes: cannot be opened: No such file or directory\n");
    // On Linux a directory can be opened for reading and fails only at the first read, so this
    // message says "cannot be read" where the one for a missing file says "cannot be opened".
    auto directory = KestrelProcess::Run("sim " + Example("01-first-drive.json") + " --swipes-file /tmp");
    EXPECT_EQ(directory.exitCode, 2);
    EXPECT_EQ(directory.err, "kestrel sim: /tmp: cannot be read: Is a directory\n");
}

TEST_F(SimCommandTest, ALevelNamedAfterAFileNameThatIsNotUtf8IsStillReported) {
    // No name in the file: the level is named after the file, whose name holds a Latin-1 byte.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kestrel-caf\xe9-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"format": 1, "rows": 2, "columns": 2, "vehicles": [{"id": "v", "cell": [0, 0], "color": "Red"}]})";
    auto result = KestrelProcess::Run("sim '" + file.string() + "' --swipes U");
    // The fixture's TearDown knows nothing of this file, so the test deletes it itself, and does
    // so before the first assertion that could end the test early.
    std::filesystem::remove(file);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The parser rejects text that is not valid UTF-8, so getting past this line already shows
    // that the raw byte did not reach the report.
    auto report = nlohmann::json::parse(result.out);
    // The byte E9 alone is not valid UTF-8 and comes out as EF BF BD, the encoding of the
    // replacement character U+FFFD. The rest of the file name is kept, without its ".json".
    EXPECT_EQ(report["level"], "kestrel-caf\xEF\xBF\xBD-" + std::to_string(::getpid()));
    EXPECT_EQ(report["turns"], 1);
}

}  // namespace
}  // namespace Kestrel::Testing
