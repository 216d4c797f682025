// Plays the terminal front-end for real: the program runs in a tmux pane of
// 80 x 24, keys are typed at it and the screen is read back.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "TmuxSession.h"
#include "support/TempDirectory.h"

namespace Kestrel::Frontends::Testing {
namespace {

const std::string kLevels = std::string(KESTREL_SOURCE_DIR) + "/content/levels/";

std::vector<std::string> Play(std::vector<std::string> levels) {
    std::vector<std::string> command{KESTREL_BINARY, "play", "--ui", "term"};
    for (const std::string& level : levels) command.push_back(kLevels + level);
    return command;
}

TEST(TerminalPlayTest, SwipingALevelEmptyShowsTheBannerAndLoadsTheNextLevel) {
    TmuxSession session(80, 24, Play({"01-first-drive.json", "18-fences-and-a-train.json"}));
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(session.WaitForText("Level 1 of 2", 20)) << session.Screen();
    EXPECT_NE(session.Screen().find("First drive"), std::string::npos);

    session.SendKeys("Up");
    ASSERT_TRUE(session.WaitForText("Turns: 1", 10)) << session.Screen();
    ASSERT_TRUE(session.WaitForText("Your move", 10)) << session.Screen();
    session.SendKeys("d");  // W A S D swipe as the arrows do

    EXPECT_TRUE(session.WaitForText("Level complete", 20)) << session.Screen();
    ASSERT_TRUE(session.WaitForText("Level 2 of 2", 20)) << session.Screen();
    EXPECT_NE(session.Screen().find("Fences and a train"), std::string::npos);
    EXPECT_NE(session.Screen().find("Turns: 0"), std::string::npos);

    session.SendKeys("q");
    EXPECT_TRUE(session.WaitForExit(10)) << session.Screen();
}

TEST(TerminalPlayTest, KeysSkipAndRestartLevels) {
    TmuxSession session(80, 24, Play({"01-first-drive.json", "18-fences-and-a-train.json"}));
    ASSERT_TRUE(session.WaitForText("Level 1 of 2", 20)) << session.Screen();
    session.SendKeys("n");
    ASSERT_TRUE(session.WaitForText("Level 2 of 2", 10)) << session.Screen();
    session.SendKeys("w");
    ASSERT_TRUE(session.WaitForText("Turns: 1", 10)) << session.Screen();
    ASSERT_TRUE(session.WaitForText("Your move", 10)) << session.Screen();
    session.SendKeys("r");
    EXPECT_TRUE(session.WaitForText("Turns: 0", 10)) << session.Screen();
    session.SendKeys("n");  // after the last level, the first again
    EXPECT_TRUE(session.WaitForText("Level 1 of 2", 10)) << session.Screen();
    session.SendKeys("q");
    EXPECT_TRUE(session.WaitForExit(10));
}

int CountOf(const std::string& text, const std::string& word) {
    int count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

// The game itself: a new player's tutorial windows are drawn as panels with
// their texts, and after it the first level, whose restart key taps the
// restart button (one more level start is reported).
TEST(TerminalPlayTest, ANewPlayerIsTaughtTheSwipesThenRestartsLevelOneWithR) {
    ::Kestrel::Testing::TempDirectory data;
    TmuxSession session(80, 24, {KESTREL_BINARY, "play", "--ui", "term", "--data-dir", data.Path().string()});
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(session.WaitForText("Swipe to drive", 20)) << session.Screen();
    EXPECT_NE(session.Screen().find("Tutorial"), std::string::npos) << session.Screen();
    // Only what acts is offered: the tutorial has no restart or skip button.
    EXPECT_EQ(session.Screen().find("r restart"), std::string::npos) << session.Screen();
    session.SendKeys("Left");
    ASSERT_TRUE(session.WaitForText("of its own colour", 20)) << session.Screen();
    EXPECT_EQ(session.Screen().find("Swipe to drive"), std::string::npos) << session.Screen();
    session.SendKeys("Down");
    ASSERT_TRUE(session.WaitForText("Fences and other cars", 20)) << session.Screen();
    session.SendKeys("Right");
    ASSERT_TRUE(session.WaitForText("Level 1", 20)) << session.Screen();
    // The title is the level's own name, not its scene's.
    ASSERT_TRUE(session.WaitForText("Kestrel  First drive", 20)) << session.Screen();
    EXPECT_EQ(session.Screen().find("Fences and other cars"), std::string::npos) << session.Screen();
    EXPECT_NE(session.Screen().find("r restart"), std::string::npos) << session.Screen();

    session.SendKeys("Up");
    ASSERT_TRUE(session.WaitForText("Turns: 1", 10)) << session.Screen();
    ASSERT_TRUE(session.WaitForText("Your move", 10)) << session.Screen();
    session.SendKeys("r");
    EXPECT_TRUE(session.WaitForText("Turns: 0", 10)) << session.Screen();
    EXPECT_NE(session.Screen().find("Level 1"), std::string::npos) << session.Screen();
    session.SendKeys("q");
    EXPECT_TRUE(session.WaitForExit(10)) << session.Screen();

    const std::string events = ::Kestrel::Testing::TempDirectory::Read(data / "analytics" / "events.jsonl");
    EXPECT_EQ(CountOf(events, "\"level_start\""), 2) << events;
    EXPECT_EQ(CountOf(events, "\"02_rightSwipe\""), 1) << events;
}

// What the player must be told of their progress is drawn on the screen
// while the game plays on, and the log's own message (file and reason) is
// on standard error once the terminal is given back.
TEST(TerminalPlayTest, TheScreenTellsThePlayerWhenProgressIsNotKept) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> prepare;  // answers the data directory to play in
        const char* shown;
        const char* onStandardError;
    };
    const Case cases[] = {
        {"a data directory that is a link to nowhere",
         [](const fs::path& root) {
             fs::create_directory_symlink(root / "gone", root / "link");
             return root / "link";
         },
         "Progress could not be saved", "kestrel: error: Cannot write save file"},
        {"a read-only data directory",
         [](const fs::path& root) {
             fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
             return root;
         },
         "Progress could not be saved", "kestrel: error: Cannot write save file"},
        {"a damaged save",
         [](const fs::path& root) {
             fs::create_directories(root / "Prog");
             std::ofstream(root / "Prog" / "SData.json") << "{\"Tutorial\": tr";
             return root;
         },
         "The saved progress was damaged", "kestrel: warning: Save file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name).find("read-only") != std::string::npos && ::geteuid() == 0) continue;  // root ignores it
        ::Kestrel::Testing::TempDirectory data;
        const fs::path directory = c.prepare(data.Path());
        {
            TmuxSession session(100, 30, {KESTREL_BINARY, "play", "--ui", "term", "--data-dir", directory.string()});
            ASSERT_TRUE(session.Started());
            ASSERT_TRUE(session.WaitForText(c.shown, 20)) << session.Screen();
            EXPECT_TRUE(session.WaitForText("Turns: 0", 20)) << "the game plays on\n" << session.Screen();
            session.SendKeys("q");
            ASSERT_TRUE(session.WaitForExit(10)) << session.Screen();
            EXPECT_TRUE(session.WaitForTextInHistory(c.onStandardError, 5)) << session.History();
        }
        fs::permissions(data.Path(), fs::perms::owner_all);
    }
}

// The tutorial's steps wait for a level event; a player who leaves before
// one, here by a signal from another program, still has them sent.
TEST(TerminalPlayTest, ASignalThatEndsTheGameSendsTheTutorialsSteps) {
    ::Kestrel::Testing::TempDirectory data;
    TmuxSession session(80, 24, {KESTREL_BINARY, "play", "--ui", "term", "--data-dir", data.Path().string()});
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(session.WaitForText("Swipe to drive", 20)) << session.Screen();
    session.SendKeys("Left");
    ASSERT_TRUE(session.WaitForText("of its own colour", 20)) << session.Screen();
    ASSERT_TRUE(session.SendSignal(SIGTERM));
    EXPECT_TRUE(session.WaitForExit(10)) << session.Screen();
    const std::string events = ::Kestrel::Testing::TempDirectory::Read(data / "analytics" / "events.jsonl");
    EXPECT_EQ(CountOf(events, "\"01_downSwipe\""), 1) << events;
}

TEST(TerminalPlayTest, ATerminalTooSmallForTheBoardIsToldSo) {
    TmuxSession session(40, 12, Play({"01-first-drive.json"}));
    EXPECT_TRUE(session.WaitForText("too small", 20)) << session.Screen();
    session.SendKeys("q");
    EXPECT_TRUE(session.WaitForExit(10));
}

TEST(TerminalPlayTest, CtrlCGivesTheTerminalBack) {
    TmuxSession session(80, 24, Play({"01-first-drive.json"}));
    ASSERT_TRUE(session.WaitForText("Level 1 of 1", 20)) << session.Screen();
    session.SendKeys("C-c");
    EXPECT_TRUE(session.WaitForExit(10));
    // Curses leaves the alternate screen on the way out: the board is gone from the pane.
    EXPECT_EQ(session.Screen().find("Level 1 of 1"), std::string::npos) << session.Screen();
}

struct EndingSignal {
    int number;
    const char* name;
};

class TerminalPlaySignalTest : public ::testing::TestWithParam<EndingSignal> {};

// Signals whose default action ends the process, sent by another program: the
// game gives the terminal back (leaves the alternate screen, ends raw mode)
// and still ends by the signal.
TEST_P(TerminalPlaySignalTest, AnEndingSignalGivesTheTerminalBack) {
    TmuxSession session(80, 24, Play({"01-first-drive.json"}));
    ASSERT_TRUE(session.WaitForText("Level 1 of 1", 20)) << session.Screen();
    ASSERT_TRUE(session.IsAlternateScreenOn());
    ASSERT_TRUE(session.SendSignal(GetParam().number));
    EXPECT_TRUE(session.WaitForExit(10)) << GetParam().name;
    EXPECT_FALSE(session.IsAlternateScreenOn()) << GetParam().name;
    EXPECT_EQ(session.Screen().find("Level 1 of 1"), std::string::npos) << GetParam().name << "\n" << session.Screen();
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalPlaySignalTest,
                         ::testing::Values(EndingSignal{SIGTERM, "TERM"}, EndingSignal{SIGUSR1, "USR1"},
                                           EndingSignal{SIGUSR2, "USR2"}, EndingSignal{SIGALRM, "ALRM"},
                                           EndingSignal{SIGPIPE, "PIPE"}, EndingSignal{SIGVTALRM, "VTALRM"},
                                           EndingSignal{SIGPROF, "PROF"}, EndingSignal{SIGIO, "IO"},
                                           EndingSignal{SIGRTMIN + 1, "RTMIN+1"}),
                         [](const ::testing::TestParamInfo<EndingSignal>& info) {
                             std::string name = info.param.name;
                             std::erase(name, '+');
                             return name;
                         });

}  // namespace
}  // namespace Kestrel::Frontends::Testing
