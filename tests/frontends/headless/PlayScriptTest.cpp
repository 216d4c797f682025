/*
 * Checks how the text of a play script becomes a list of PlayStep values, read either from one
 * string with semicolons between the steps or from a file with one step a line. Both readers fill
 * a vector the caller passes in and return an optional string, which is empty when the script is
 * accepted and otherwise holds the refusal. A refusal names the place first, then the step or file
 * problem, and the tests compare that wording literally, so rewording a message means changing it
 * here too.
 */
#include "frontends/headless/PlayScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TempDirectory.h"

namespace Kestrel::Frontends {
namespace {

// The set is sorted, which fixes the order of the names in the refusal for an unknown button
// below. Adding or renaming a button changes that expected message.
const std::set<std::string> kButtons = {"RestartButton", "SkipButton"};

using Kind = PlayStep::Kind;

TEST(PlayScript, EveryStepOfTheGrammarIsRead) {
    std::vector<PlayStep> steps;
    // The blanks around the semicolons are uneven on purpose: none before "swipe D", one before
    // and two after the separator that follows "swipe L". They must not end up in the steps.
    ASSERT_EQ(PlayScript::FromSteps("swipe U; swipe D;swipe L ;  swipe R; tap SkipButton; wait 0.5; solve; quit",
                                    kButtons, steps),
              std::nullopt);
    // Asserted rather than expected, because the lines below index up to steps[7].
    ASSERT_EQ(steps.size(), 8u);
    const MoveDirection directions[] = {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left,
                                        MoveDirection::Right};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(steps[i].kind, Kind::Swipe);
        EXPECT_EQ(steps[i].direction, directions[i]);
    }
    EXPECT_EQ(steps[4].kind, Kind::Tap);
    EXPECT_EQ(steps[4].button, "SkipButton");
    EXPECT_EQ(steps[5].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(steps[5].seconds, 0.5);
    EXPECT_EQ(steps[6].kind, Kind::Solve);
    EXPECT_EQ(steps[7].kind, Kind::Quit);
    // The kept text is trimmed, so the blank before the semicolon is gone. Places count from one,
    // so index 2 is "step 3".
    EXPECT_EQ(steps[2].line, "swipe L");
    EXPECT_EQ(steps[2].place, "step 3");
}

// One bad script and the whole message it has to produce.
struct Refused {
    const char* steps;
    const char* message;
};

class PlayScriptRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(PlayScriptRefusal, NamesTheStepAndWhatIsWrong) {
    std::vector<PlayStep> steps;
    // An optional compares equal to a string only if it holds one, so a script that is wrongly
    // accepted fails here too.
    EXPECT_EQ(PlayScript::FromSteps(GetParam().steps, kButtons, steps), std::string(GetParam().message));
}

// Each message is the place, the step in quotes and the reason. "wait 1e9" is a valid number and
// so meets the limit of an hour, while "nan" and "-1" are already refused as numbers. Two
// semicolons in a row leave an empty step between them, which counts as step 2.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlayScriptRefusal,
    ::testing::Values(
        Refused{"swipe U; jump", R"(step 2 "jump": unknown step "jump" (steps: swipe, tap, wait, solve, quit))"},
        Refused{"swipe X", R"(step 1 "swipe X": unknown direction "X" (expected U, D, L or R))"},
        Refused{"swipe", R"(step 1 "swipe": swipe takes one direction: U, D, L or R)"},
        Refused{"swipe U R", R"(step 1 "swipe U R": swipe takes one direction: U, D, L or R)"},
        Refused{"tap MenuButton",
                R"(step 1 "tap MenuButton": there is no button "MenuButton" in the game (buttons: RestartButton, SkipButton))"},
        Refused{"tap", R"(step 1 "tap": tap takes the name of one button)"},
        Refused{"wait soon", R"(step 1 "wait soon": "soon" is not a number of seconds)"},
        Refused{"wait -1", R"(step 1 "wait -1": "-1" is not a number of seconds)"},
        Refused{"wait nan", R"(step 1 "wait nan": "nan" is not a number of seconds)"},
        Refused{"wait 1e9", R"(step 1 "wait 1e9": a wait of more than an hour of game time)"},
        Refused{"quit now", R"(step 1 "quit now": quit takes nothing after it)"},
        Refused{"swipe U;; swipe D", R"(step 2 "": an empty step)"}));

TEST(PlayScript, ATrailingSeparatorAddsNoStep) {
    std::vector<PlayStep> steps;
    // Unlike the empty step between two separators, nothing after the last one is accepted.
    ASSERT_EQ(PlayScript::FromSteps("swipe U;", kButtons, steps), std::nullopt);
    EXPECT_EQ(steps.size(), 1u);
}

TEST(PlayScript, AScriptFileHasOneStepALineAndComments) {
    Testing::TempDirectory folder;
    const auto path = folder / "level.steps";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before FromFile opens it.
    std::ofstream(path) << "# the first level\nswipe U\n\n  swipe R   # into the exit\ntap RestartButton\n";
    std::vector<PlayStep> steps;
    ASSERT_EQ(PlayScript::FromFile(path.string(), kButtons, steps), std::nullopt);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].line, "swipe R");
    EXPECT_EQ(steps[1].place, path.string() + ":4");
    EXPECT_EQ(steps[2].kind, Kind::Tap);

    // Opening the path again truncates it, so none of the first script remains.
    std::ofstream(path) << "swipe U\nfly away\n";
    steps.clear();
    EXPECT_EQ(PlayScript::FromFile(path.string(), kButtons, steps),
              path.string() + R"(:2 "fly away": unknown step "fly" (steps: swipe, tap, wait, solve, quit))");
    // The end of this message is the system's text for a file that does not exist.
    EXPECT_EQ(PlayScript::FromFile((folder / "missing").string(), kButtons, steps),
              (folder / "missing").string() + ": cannot be opened: No such file or directory");
}

// Twenty waits of an hour each would step twenty hours of game time.
TEST(PlayScript, WaitsThatAddUpToMoreThanTheRunsGameTimeAreRefusedAtTheStepThatPassesIt) {
    std::vector<PlayStep> steps;
    // Exactly an hour is still allowed; the limit is passed only by more than 3600 seconds.
    EXPECT_EQ(PlayScript::FromSteps("wait 3600", kButtons, steps), std::nullopt);
    steps.clear();
    // The waits reach 1800, then 3600, which is allowed, then 3600.5 at step 4. The swipe adds
    // nothing to the sum but still counts as a step, and the last wait is not the one reported.
    EXPECT_EQ(PlayScript::FromSteps("wait 1800; swipe U; wait 1800; wait 0.5; wait 3600", kButtons, steps),
              R"(step 4 "wait 0.5": the waits add up to more than an hour of game time)");

    Testing::TempDirectory folder;
    const auto path = folder / "long.steps";
    {
        // The block closes the stream, so all the lines are on disk before the script is read.
        std::ofstream file(path);
        for (int i = 0; i < 20; ++i) file << "wait 3600\n";
    }
    steps.clear();
    EXPECT_EQ(PlayScript::FromFile(path.string(), kButtons, steps),
              path.string() + R"(:2 "wait 3600": the waits add up to more than an hour of game time)");
}

// What is not a regular file, or is larger than any script, is refused
// before it is read: /dev/zero would fill the memory, a FIFO wait for ever.
TEST(PlayScript, AScriptThatIsNoRegularFileOrTooLargeIsRefusedWithoutReadingIt) {
    Testing::TempDirectory folder;
    const auto fifo = folder / "script.fifo";
    // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would hang
    // the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto large = folder / "large.steps";
    {
        std::ofstream file(large);
        const std::string line = "swipe U\n";
        // The loop stops once the bytes written exceed the limit, so the file is larger than
        // allowed by at most one line of 8 bytes.
        for (std::size_t bytes = 0; bytes <= PlayScript::kMaxScriptBytes; bytes += line.size()) file << line;
    }
    struct Case {
        std::string path;
        std::string message;
    };
    // The third message stops at the opening bracket, which leaves the sizes after it open.
    for (const Case& c : {Case{"/dev/zero", "/dev/zero: not a regular file"},
                          Case{fifo.string(), fifo.string() + ": not a regular file"},
                          Case{large.string(), large.string() + ": too large ("}}) {
        std::vector<PlayStep> steps;
        const std::optional<std::string> refusal = PlayScript::FromFile(c.path, kButtons, steps);
        // The refusal is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(refusal.has_value()) << c.path;
        // Only the start is compared, as long as the expected text is.
        EXPECT_EQ(refusal->substr(0, c.message.size()), c.message);
        EXPECT_TRUE(steps.empty());
    }
}

// A folder opens like a file but holds no lines: it is refused, not played
// as a script without steps.
TEST(PlayScript, AFolderIsNoScript) {
    Testing::TempDirectory folder;
    std::vector<PlayStep> steps;
    // A folder has a message of its own, not the "not a regular file" of the devices and FIFOs
    // above.
    EXPECT_EQ(PlayScript::FromFile(folder.Path().string(), kButtons, steps),
              folder.Path().string() + ": cannot be read: it is a folder");
}

}  // namespace
}  // namespace Kestrel::Frontends
