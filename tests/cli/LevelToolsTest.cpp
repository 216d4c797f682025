/*
 * Drives the level subcommands end to end on hand-made JSON: a test typically writes a level into
 * the fixture's folder, runs the real program on it and compares exit status, stdout and stderr.
 * In these tests status 0 means success, 1 a valid request that could not be fulfilled, and 2
 * refused input or arguments. Some outputs feed later runs: sim replays an answer from solve, and
 * a generated level goes through check and solve. The folder is removed after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KestrelProcess.h"

namespace Kestrel::Testing {
namespace {

// solve, render, generate and the warnings of check, on small hand-made levels.
class LevelToolsTest : public ::testing::Test {
protected:
    // Two levels needed at the same time must have different suffixes: a second call with the same
    // suffix overwrites the first file. Without a suffix the file is level.json.
    std::string Write(const std::string& text, const std::string& suffix = "") {
        const std::filesystem::path file = _dir / ("level" + suffix + ".json");
        std::ofstream(file) << text;
        return file.string();
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // GoogleTest builds a new fixture for each test, so this initialiser makes the folder again
    // after the previous test's TearDown removed it.
    std::filesystem::path _dir = [] {
        auto dir = std::filesystem::temp_directory_path() / ("kestrel-level-tools-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
};

// A red vehicle that needs Up then Right; a train of two blue ones that leave
// together to the left.
const char* const kTwoColours = R"({"format": 1, "rows": 3, "columns": 4,
  "exits": [{"cell": [2, 3], "color": "Red", "direction": "Right"},
            {"cell": [0, 0], "color": "Blue", "direction": "Left"}],
  "vehicles": [{"cell": [0, 2], "color": "Red"}, {"cell": [1, 1], "color": "Blue"}, {"cell": [1, 2], "color": "Blue"}]})";

// The only vehicle is fenced into its corner.
const char* const kStuck = R"({"format": 1, "rows": 2, "columns": 3,
  "fences": [{"cell": [0, 0], "side": "Up"}, {"cell": [0, 0], "side": "Right"}],
  "exits": [{"cell": [1, 2], "color": "Red", "direction": "Right"},
            {"cell": [1, 0], "color": "Green", "direction": "Left"}],
  "vehicles": [{"cell": [0, 0], "color": "Red"}, {"cell": [0, 2], "color": "Blue"}]})";

TEST_F(LevelToolsTest, SolvePrintsTheFewestSwipesWithTheirCountAndTheStatesSeen) {
    const std::string file = Write(kTwoColours);
    auto result = KestrelProcess::Run("level solve '" + file + "'");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // rfind with position 0 can match only at the start, which makes it a prefix test. It has to
    // be an ASSERT, because the substr below, which also skips the ": ", throws when the output is
    // shorter than that.
    ASSERT_EQ(result.out.rfind(file + ": ", 0), 0u) << result.out;
    const std::string rest = result.out.substr(file.size() + 2);
    const std::string swipes = rest.substr(0, rest.find(' '));
    // The number of states is copied from the output itself, so only the layout and the swipe
    // count are pinned. The count must equal the number of letters in the answer, one letter per
    // swipe.
    EXPECT_EQ(rest, swipes + " (" + std::to_string(swipes.size()) + " swipes, " +
                        rest.substr(rest.find(", ") + 2, rest.find(" states") - rest.find(", ") - 2) + " states)\n");
    // The answer plays to the end in the game's own scene.
    auto played = KestrelProcess::Run("sim '" + file + "' --swipes " + swipes);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("\"complete\": true"), std::string::npos) << played.out;
}

TEST_F(LevelToolsTest, SolveTellsALevelThatCannotBeFinishedWithStatusOne) {
    const std::string file = Write(kStuck);
    auto result = KestrelProcess::Run("level solve '" + file + "'");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.rfind(file + ": cannot be finished (", 0), 0u) << result.out;
    // The tail is nine characters long: a space, the six letters of "states", the parenthesis and
    // the newline.
    EXPECT_EQ(result.out.substr(result.out.size() - 9), " states)\n");
}

TEST_F(LevelToolsTest, SolveGivesARefusedFileTheReadersMessageAndStatusTwo) {
    // A single row is what gets this file refused. The suffix keeps it from being overwritten by
    // the good level written next.
    const std::string bad = Write(R"({"format": 1, "rows": 1, "columns": 3, "vehicles": []})", "-bad");
    const std::string good = Write(kTwoColours);
    auto result = KestrelProcess::Run("level solve '" + bad + "' '" + good + "'");
    EXPECT_EQ(result.exitCode, 2);
    // solve reports a refused file on stderr, unlike check, which puts refusals on stdout among
    // its verdicts.
    EXPECT_EQ(result.err, bad + ": /rows: a board needs at least two rows, found 1\n");
    EXPECT_EQ(result.out.rfind(good + ": ", 0), 0u) << "the other files are still solved";
}

TEST_F(LevelToolsTest, CheckWarnsAboutColoursWithoutExitsUnreachableExitsAndUnfinishableLevels) {
    const std::string file = Write(kStuck);
    auto result = KestrelProcess::Run("level check '" + file + "'");
    EXPECT_EQ(result.exitCode, 0) << "warnings do not refuse the file";
    // The number of states is not pinned: everything after the last parenthesis is taken from the
    // output and put back into the expected text.
    const std::string states = result.out.substr(result.out.rfind('(') + 1);
    // Blue has a vehicle but no exit, Green an exit but no vehicle, and Red has both, but its
    // vehicle is shut in by two fences and the board's edges. One level thus raises each kind of
    // warning.
    EXPECT_EQ(result.out, file + ": ok\n" +
                              file + ": /vehicles/1: warning: no exit takes Blue vehicles\n" +
                              file + ": /exits/0: warning: no Red vehicle can ever reach this exit\n" +
                              file + ": /exits/1: warning: no Green vehicle can ever reach this exit\n" +
                              file + ": warning: the level cannot be finished (" + states);
}

// One red vehicle beside its exit: Right takes it out; Up, then Right, then
// Down comes back (Down into the exit cell is blocked), so four states,
// none a trap. Random swipes clear it within 4 with chance 130/256 (from
// the start: Right; Up and back; or a wasted swipe first), and the score is
// 1 x (1 + 0) + 2 x 0 + 10 x (1 - 130/256) = 5.92.
const char* const kBesideTheExit = R"({"format": 1, "rows": 2, "columns": 2,
  "exits": [{"cell": [0, 1], "color": "Red", "direction": "Right"}],
  "vehicles": [{"cell": [0, 0], "color": "Red"}]})";

TEST_F(LevelToolsTest, CheckWithStatsAddsTheMeasuresAfterTheWarnings) {
    const std::string file = Write(kBesideTheExit);
    auto result = KestrelProcess::Run("level check --stats '" + file + "'");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The 130 winning sequences out of 4^4 = 256 split by first swipe: Right wins at once, 64; Up
    // leaves 8; Left and Down move nothing and leave 29 each. 64 + 8 + 58 = 130, or 50.78%,
    // printed as 50.8%, and the score 5.92 is printed as 5.9.
    EXPECT_EQ(result.out, file + ": ok\n" + file +
                              ": stats: 4 states, fewest swipes 1, dead states 0.0%, locking first swipes 0 of 4, "
                              "random swipes clear within 4: 50.8%, felt difficulty 5.9\n");
    // KestrelProcess sends both output streams to files, so the program has no terminal to write
    // to here.
    EXPECT_EQ(result.err, "") << "no progress line without a terminal";

    const std::string stuck = Write(kStuck, "-stuck");
    auto unfinishable = KestrelProcess::Run("level check --stats '" + stuck + "'");
    // A plain check of this same level ends with status 0 and warnings. Asking for its measures
    // gives 1, because a level without a solution has no fewest swipes to report.
    EXPECT_EQ(unfinishable.exitCode, 1);
    EXPECT_NE(unfinishable.out.find(stuck + ": stats: cannot be finished ("), std::string::npos) << unfinishable.out;
}

TEST_F(LevelToolsTest, CurveTableGivesOneRowOfMeasuresPerLevel) {
    const std::string file = Write(kBesideTheExit);
    const std::string other = Write(kTwoColours, "-two");
    auto result = KestrelProcess::Run("level curve --table '" + file + "' '" + other + "'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string header =
        "| # | level | states | fewest swipes | dead states | locking first swipes | random clear | felt |\n"
        "|---|---|---|---|---|---|---|---|\n";
    ASSERT_EQ(result.out.rfind(header, 0), 0u) << result.out;
    const std::string rows = result.out.substr(header.size());
    // The second column matches the stem of level.json, and the measures are those check --stats
    // gives for the same level.
    EXPECT_EQ(rows.substr(0, rows.find('\n') + 1), "| 1 | level | 4 | 1 | 0.0% | 0 | 50.8% | 5.9 |\n");
    // Only the six characters that open the second row are compared, enough to show that the
    // numbering goes on; its measures are left open.
    EXPECT_EQ(rows.substr(rows.find('\n') + 1, 6), "| 2 | ");
    auto stuck = KestrelProcess::Run("level curve --table '" + Write(kStuck, "-stuck") + "'");
    EXPECT_EQ(stuck.exitCode, 1);
}

TEST_F(LevelToolsTest, RenderDrawsTheTerminalsPicture) {
    const std::string file = Write(R"({"format": 1, "rows": 2, "columns": 2,
      "exits": [{"cell": [1, 1], "color": "Red", "direction": "Up"}],
      "vehicles": [{"cell": [0, 0], "color": "Red", "facing": "Right"}]})");
    auto result = KestrelProcess::Run("level render '" + file + "'");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Row 0 is drawn at the bottom: the vehicle in cell [0, 0] appears at the lower left with an
    // arrow for its facing, and the exit of [1, 1] at the upper right between two arrows for its
    // direction.
    EXPECT_EQ(result.out,
              "┌───────┐\n"
              "│ ·  ↑R↑│\n"
              "│       │\n"
              "│R▶   · │\n"
              "└───────┘\n");
}

TEST_F(LevelToolsTest, RenderWritesAPngPicture) {
    const std::string file = Write(kTwoColours);
    const std::string png = (_dir / "board.png").string();
    auto result = KestrelProcess::Run("level render '" + file + "' --png '" + png + "'");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::ifstream in(png, std::ios::binary);
    // istreambuf_iterator hands over the raw bytes, whereas istream_iterator would skip those that
    // look like white space.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    // These eight bytes are the signature that opens a PNG file. The size test above demands more
    // than eight, so a file holding the signature alone fails.
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// A picture that cannot be written is told with the file and the system's reason.
TEST_F(LevelToolsTest, RenderSaysWhyAPictureCannotBeWritten) {
    const std::string file = Write(kTwoColours);
    const std::string png = (_dir / "no-such-folder" / "board.png").string();
    auto result = KestrelProcess::Run("level render '" + file + "' --png '" + png + "'");
    // The arguments and the level are valid and only the writing fails, hence status 1 and not 2.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "kestrel level: cannot write " + png + ": No such file or directory\n");
}

TEST_F(LevelToolsTest, GenerateMakesTheSameFinishableLevelForTheSameArgumentsNeedingTheSwipesAsked) {
    const std::string arguments = "level generate --rows 5 --columns 5 --colors 2 --vehicles 5 --min-swipes 5 --seed 7";
    auto first = KestrelProcess::Run(arguments);
    auto second = KestrelProcess::Run(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    // What generate prints is itself a level file, so it can be saved unchanged and handed to the
    // other subcommands.
    const std::string file = Write(first.out);
    auto check = KestrelProcess::Run("level check '" + file + "'");
    EXPECT_EQ(check.out, file + ": ok\n");
    auto solved = KestrelProcess::Run("level solve '" + file + "'");
    // This must hold before the count is read: for a level that cannot be finished, the number in
    // the parentheses is that of the states, and it would pass for a swipe count.
    ASSERT_EQ(solved.exitCode, 0) << solved.out;
    const std::string count = solved.out.substr(solved.out.find('(') + 1);
    // stoi stops at the first character that is no digit, so "5 swipes, ..." gives 5. The
    // comparison is "at least" because --min-swipes sets a lower bound, not an exact length.
    EXPECT_GE(std::stoi(count), 5) << solved.out;

    auto other = KestrelProcess::Run("level generate --rows 5 --columns 5 --colors 2 --vehicles 5 --min-swipes 5 --seed 8");
    EXPECT_NE(other.out, first.out) << "another seed, another level";
}

TEST_F(LevelToolsTest, GenerateSaysWhyWhenItFindsNothing) {
    // One vehicle on four cells has far too few positions for a shortest solution of 30 swipes, so
    // the search must come back empty whatever the seed.
    auto result = KestrelProcess::Run("level generate --rows 2 --columns 2 --colors 1 --vehicles 1 --min-swipes 30 --seed 1");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("kestrel level: found no level needing 30 swipes", 0), 0u) << result.err;
}

TEST_F(LevelToolsTest, GenerateRefusesBadArguments) {
    // The cases are missing options, a value that is no number, nine colours for five vehicles,
    // and an unknown option. Only the start of the message is compared, so the reasons can be
    // reworded freely.
    for (const char* arguments : {"level generate --rows 5", "level generate --rows x --columns 5 --colors 2 --vehicles 5 --min-swipes 5 --seed 1",
                                  "level generate --rows 5 --columns 5 --colors 9 --vehicles 5 --min-swipes 5 --seed 1",
                                  "level generate --rows 5 --columns 5 --colors 2 --vehicles 5 --min-swipes 5 --seed 1 --fast 1"}) {
        auto result = KestrelProcess::Run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_EQ(result.err.rfind("kestrel level: ", 0), 0u) << result.err;
    }
}

// Every seed the generator takes can be given: all of the unsigned 64 bits.
TEST_F(LevelToolsTest, GenerateTakesEverySixtyFourBitSeed) {
    const std::string arguments = "level generate --rows 4 --columns 4 --colors 1 --vehicles 2 --min-swipes 1 --seed ";
    auto largest = KestrelProcess::Run(arguments + "18446744073709551615");
    EXPECT_EQ(largest.exitCode, 0) << largest.err;
    // The seed appears in full in the level's text, which shows that it was not cut to fewer bits
    // on the way.
    EXPECT_NE(largest.out.find("\"Generated 18446744073709551615\""), std::string::npos) << largest.out;
    // The first value is 2^64, one more than the largest seed. The second matters because the
    // standard unsigned conversions accept "-1" and wrap it round to 18446744073709551615, which
    // is a valid seed.
    for (const char* seed : {"18446744073709551616", "-1"}) {
        auto refused = KestrelProcess::Run(arguments + seed);
        EXPECT_EQ(refused.exitCode, 2) << seed;
        EXPECT_EQ(refused.err.rfind(std::string("kestrel level: --seed needs a whole number from 0 to "
                                                "18446744073709551615, found '") + seed + "'\n", 0),
                  0u)
            << refused.err;
    }
}

// A second value would silently replace the first: the option is refused.
TEST_F(LevelToolsTest, AnOptionGivenTwiceIsRefused) {
    const std::string file = Write(kTwoColours);
    struct Case {
        std::string arguments;
        std::string reason;
    };
    // Both values of each repeated option would be acceptable alone (5 and 6 rows, two writable
    // paths), so the repetition is the only ground for refusal.
    const Case cases[] = {
        {"level generate --rows 5 --columns 5 --colors 2 --vehicles 5 --min-swipes 5 --seed 1 --rows 6",
         "--rows is given twice; give it once"},
        {"level render '" + file + "' --png '" + (_dir / "a.png").string() + "' --png '" + (_dir / "b.png").string() +
             "'",
         "--png is given twice; give it once"},
    };
    for (const Case& c : cases) {
        auto result = KestrelProcess::Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        EXPECT_EQ(result.out, "") << c.arguments;
        // The newline belongs to the compared prefix, so the reason must fill the first line
        // exactly; text after that line is allowed.
        EXPECT_EQ(result.err.rfind("kestrel level: " + c.reason + "\n", 0), 0u) << result.err;
    }
}

}  // namespace
}  // namespace Kestrel::Testing
