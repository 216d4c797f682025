/*
 * Runs the real program to check the options that belong to no single command: --data-dir, --dev,
 * --no-analytics and --help. The fixture first clears the environment down to a fixed HOME, and
 * the child process inherits it, so the chosen data directory can be predicted. The info command
 * then prints that directory and the development flag, which Info builds as the expected text.
 * Other tests give the options to sequence, level, sim and play and look at the exit status and
 * output.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "KestrelProcess.h"

namespace Kestrel::Testing {
namespace {

// Runs with a known environment: no data directory hints but HOME.
class GlobalOptionsTest : public ::testing::Test {
protected:
    // Runs before each test, so variables set by one test do not reach the next. HOME needs no
    // such directory on disk for info to print a path below it.
    void SetUp() override {
        ::unsetenv("KESTREL_DATA_DIR");
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", "/home/player", 1);
    }
};

// Gives the complete output of info: Info("/tmp/saves", true) is "data directory: /tmp/saves",
// then "development build: yes", each ending in a newline.
std::string Info(const std::string& dataDirectory, bool development) {
    return "data directory: " + dataDirectory + "\ndevelopment build: " + (development ? "yes" : "no") + "\n";
}

TEST_F(GlobalOptionsTest, DataDirAndDevMayStandBeforeOrAfterTheCommand) {
    struct Case {
        const char* arguments;
        std::string expected;
    };
    // The first case falls back to HOME with .local/share/kestrel added. The others cover both
    // spellings, with a space and with an equals sign, on either side of the command.
    const Case cases[] = {
        {"info", Info("/home/player/.local/share/kestrel", false)},
        {"--data-dir /tmp/saves info", Info("/tmp/saves", false)},
        {"info --data-dir /tmp/saves --dev", Info("/tmp/saves", true)},
        {"--dev info --data-dir=/tmp/other", Info("/tmp/other", true)},
    };
    for (const auto& c : cases) {
        KestrelProcess run = KestrelProcess::Run(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.expected) << c.arguments;
    }
}

TEST_F(GlobalOptionsTest, TheOptionWinsOverTheEnvironment) {
    ::setenv("KESTREL_DATA_DIR", "/from/env", 1);
    // KESTREL_DATA_DIR is used exactly as given, while XDG_DATA_HOME further down gets /kestrel
    // added. The former is unset before the last run so that it cannot decide the result.
    EXPECT_EQ(KestrelProcess::Run("info").out, Info("/from/env", false));
    EXPECT_EQ(KestrelProcess::Run("info --data-dir /from/option").out, Info("/from/option", false));
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    ::unsetenv("KESTREL_DATA_DIR");
    EXPECT_EQ(KestrelProcess::Run("info").out, Info("/xdg/kestrel", false));
}

TEST_F(GlobalOptionsTest, EveryCommandAcceptsThemWithoutSeeingThem) {
    // The global options stand around the command's own ones; the plain sequence output shows that
    // they did not disturb its parsing.
    KestrelProcess sequence = KestrelProcess::Run("--dev sequence --levels 2 --cycles 1 --data-dir /tmp/kestrel-x");
    EXPECT_EQ(sequence.exitCode, 0) << sequence.err;
    EXPECT_EQ(sequence.out, "0 1\n");
    // With no subcommand, level complains on stderr. The complaint must not mention the global
    // options, as it would if level had received them as its own arguments.
    KestrelProcess level = KestrelProcess::Run("level --dev --data-dir /tmp/kestrel-x");
    EXPECT_EQ(level.err.find("--dev"), std::string::npos) << level.err;
    EXPECT_EQ(level.err.find("--data-dir"), std::string::npos) << level.err;
}

TEST_F(GlobalOptionsTest, NoAnalyticsMayStandBeforeOrAfterTheCommand) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const std::string dataDir = "/tmp/kestrel-no-analytics-" + std::to_string(::getpid());
    const std::string events = dataDir + "/analytics/events.jsonl";
    const std::string level = SourcePath("content/levels/01-first-drive.json");
    // The run without the option supplies the expected stdout, so the report's text need not be
    // repeated here.
    const KestrelProcess plain = KestrelProcess::Run("sim " + level + " --swipes UR");
    for (const std::string& arguments : {"--no-analytics sim " + level + " --swipes UR --data-dir " + dataDir,
                                         "sim " + level + " --no-analytics --swipes UR --data-dir " + dataDir}) {
        KestrelProcess run = KestrelProcess::Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
        EXPECT_EQ(run.out, plain.out) << arguments;
    }
    // Both runs share the data directory, so one check covers both positions of the option.
    EXPECT_FALSE(std::filesystem::exists(events));
    std::filesystem::remove_all(dataDir);
}

TEST_F(GlobalOptionsTest, AMalformedDataDirIsRefusedWithTheReason) {
    KestrelProcess missing = KestrelProcess::Run("info --data-dir");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "kestrel: --data-dir needs a directory\n");
    EXPECT_EQ(missing.out, "");
    // An equals sign with nothing after it gives an empty value, which has its own message,
    // distinct from the missing value above.
    KestrelProcess empty = KestrelProcess::Run("--data-dir= info");
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_EQ(empty.err, "kestrel: --data-dir needs a directory, not an empty name\n");
}

TEST_F(GlobalOptionsTest, PlayTakesTheProgramOptionsAndSaysPlainlyWhenItHasNoTerminal) {
    // The test's output is a pipe, not a terminal: the game refuses instead of drawing into it.
    for (const char* arguments : {"play", "--dev play --data-dir /tmp/kestrel-x"}) {
        KestrelProcess play = KestrelProcess::Run(arguments);
        EXPECT_EQ(play.exitCode, 2) << arguments;
        EXPECT_NE(play.err.find("needs a terminal"), std::string::npos) << play.err;
    }
}

TEST_F(GlobalOptionsTest, PlayRefusesAnUnknownUserInterface) {
    KestrelProcess play = KestrelProcess::Run("play --ui holo");
    EXPECT_EQ(play.exitCode, 2);
    EXPECT_NE(play.err.find("unknown user interface 'holo'"), std::string::npos) << play.err;
}

TEST_F(GlobalOptionsTest, HelpListsTheGlobalOptions) {
    KestrelProcess help = KestrelProcess::Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--dev"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("info"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace Kestrel::Testing
