/*
 * Pins what the level command prints and which status it returns for sound levels, refused files
 * and wrong command lines. The tests run the real program and compare its text exactly, so the
 * wording is part of the contract. Verdicts on files go to stdout, while a wrong command line gets
 * its reason and the usage on stderr.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KestrelProcess.h"
#include "support/ShippedLevels.h"

namespace Kestrel::Testing {
namespace {

class LevelCommandTest : public ::testing::Test {
protected:
    // A level file that puts its only vehicle outside the board.
    std::string WriteFaultyLevel() {
        // Rows count from 0, so on a board of two rows the cell [2, 0] lies just past the last
        // row, 1. The temporary stream closes at the end of this statement, so the text is written
        // out before the path is returned.
        std::ofstream(_faulty) << R"({"format": 1, "rows": 2, "columns": 2,
            "vehicles": [{"cell": [2, 0], "color": "Red"}]})";
        return _faulty.string();
    }
    // Removing a file that does not exist is no error, so tests that write no faulty level need
    // nothing extra.
    void TearDown() override { std::filesystem::remove(_faulty); }

    std::filesystem::path _faulty =
        std::filesystem::temp_directory_path() / ("kestrel-faulty-" + std::to_string(::getpid()) + ".json");
};

// Shipped levels are ok and raise no warning either: check's search sees
// every board each of them can reach, so it can tell that every exit can be
// reached.
TEST_F(LevelCommandTest, EveryShippedLevelIsOk) {
    for (const std::string& file : ShippedLevels()) {
        auto result = KestrelProcess::Run("level check '" + file + "'");
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_EQ(result.out, file + ": ok\n");
    }
}

TEST_F(LevelCommandTest, AFaultyFileGetsItsRefusalAndAFailingStatus) {
    const std::string faulty = WriteFaultyLevel();
    const std::string good = std::string(KESTREL_SOURCE_DIR) + "/content/levels/01-first-drive.json";
    auto result = KestrelProcess::Run("level check '" + faulty + "' '" + good + "'");
    EXPECT_EQ(result.exitCode, 2);
    // The faulty file comes first to show that a refusal does not stop the run: the next file
    // still gets its line.
    EXPECT_EQ(result.out, faulty + ": /vehicles/0/cell: [2, 0] is outside the board of 2 rows and 2 columns\n" +
                              good + ": ok\n");
}

TEST_F(LevelCommandTest, FilesThatCannotBeReadAreRefusedWithTheReason) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    const struct {
        std::string file;
        std::string line;
    } cases[] = {
        {"/no/such/level.json", "/no/such/level.json: cannot be opened: No such file or directory"},
        {folder, folder + ": not a regular file"},
        {"/dev/zero", "/dev/zero: not a regular file"},
    };
    // /dev/zero has no end and Run sets no time limit, so a check that tried to read it whole
    // would hang here.
    for (const auto& c : cases) {
        auto result = KestrelProcess::Run("level check '" + c.file + "'");
        EXPECT_EQ(result.exitCode, 2) << c.file;
        EXPECT_EQ(result.out, c.line + "\n");
    }
}

TEST_F(LevelCommandTest, ControlCharactersInFileNamesAndIdsAreShownNotSent) {
    // ESC [ 2 J would clear the screen; U+009B is the one-byte CSI.
    const auto file = std::filesystem::temp_directory_path() /
                      ("kestrel-\x1b[2J-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"format": 1, "rows": 2, "columns": 2, "vehicles": [
        {"id": "a\u001b]0;owned\u0007\u009b\n", "cell": [0, 0], "color": "Red"},
        {"id": "a\u001b]0;owned\u0007\u009b\n", "cell": [0, 1], "color": "Red"}]})";
    const std::string shownFile = std::filesystem::temp_directory_path().string() + "/kestrel-^[[2J-" +
                                  std::to_string(::getpid()) + ".json";
    auto result = KestrelProcess::Run("level check '" + file.string() + "'");
    std::filesystem::remove(file);
    EXPECT_EQ(result.exitCode, 2);
    // Caret notation adds 0x40 to a control code: ESC 0x1B becomes ^[, 0x07 becomes ^G and the
    // newline 0x0A becomes ^J. U+009B is shown as ~[, since 0x9B less 0x40 is also '['.
    EXPECT_EQ(result.out, shownFile + ": /vehicles/1/id: \"a^[]0;owned^G~[^J\" is already the id of /vehicles/0\n");
}

TEST_F(LevelCommandTest, BadArgumentsAreRefusedWithTheUsage) {
    struct Case {
        const char* arguments;
        const char* reason;
    };
    // An option alone does not count as a file, so "check --stats" fails like a bare "check".
    for (Case c : {Case{"level", "a subcommand is required"}, Case{"level fix a.json", "unknown subcommand 'fix'"},
                   Case{"level check", "check needs at least one level file"},
                   Case{"level check --stats", "check needs at least one level file"},
                   Case{"level curve --table", "curve needs at least one level file"}}) {
        auto result = KestrelProcess::Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        EXPECT_EQ(result.err, std::string("kestrel level: ") + c.reason +
                                  "\nUsage: kestrel level check [--stats] FILE... | solve FILE... | render FILE [--png OUT] | "
                                  "curve [--table] FILE... | generate --rows R --columns C --colors K --vehicles N "
                                  "--min-swipes S --seed X\n");
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
}  // namespace Kestrel::Testing
