// The terminal game on a screen of the test's own: keys are queued, frames
// are stepped, and what the game shows is read back as text.

#include "frontends/terminal/TerminalGame.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/scene/Scene.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/app/Game.h"
#include "game/app/LevelPlaylist.h"
#include "game/board/LevelFileReader.h"
#include "support/TempDirectory.h"

namespace Kestrel::Frontends {
namespace {

constexpr float kFrame = 1.0f / TerminalGame::kFramesPerSecond;
const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content";

class FakeScreen : public TerminalScreen {
public:
    FakeScreen(int width, int height) : width(width), height(height) {}

    int Width() const override { return width; }
    int Height() const override { return height; }
    const GlyphSet& Glyphs() const override { return GlyphSet::Ascii(); }
    void Show(const CharGrid& grid) override {
        text.clear();
        for (int y = 0; y < grid.Height(); ++y) text += grid.RowText(y) + "\n";
        shownInFull.push_back(repaintAll);
        repaintAll = false;
    }
    void RepaintAll() override { repaintAll = true; }
    int ReadKey() override {
        if (keys.empty()) return -1;
        const int key = keys.front();
        keys.pop_front();
        return key;
    }

    int width;
    int height;
    std::deque<int> keys;
    std::string text;
    bool repaintAll = false;
    std::vector<bool> shownInFull;  // per Show: whether it was a full repaint
};

class TerminalGameTest : public ::testing::Test {
protected:
    TerminalGameTest()
        : game(std::make_unique<LevelPlaylist>(
              kContent, std::vector<LevelFile>{LevelFileReader::Read(kContent + "/levels/01-first-drive.json"),
                                               LevelFileReader::Read(kContent + "/levels/18-fences-and-a-train.json")})) {}

    void SetUp() override { ASSERT_TRUE(game.Start()) << game.Failure(); }

    // Frames until the screen shows the text (or ten seconds of play).
    bool FramesUntil(FakeScreen& screen, const std::string& text) {
        for (int frame = 0; frame < TerminalGame::kFramesPerSecond * 10; ++frame) {
            if (!game.Frame(screen, kFrame)) return false;
            if (screen.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    TerminalGame game;
};

TEST_F(TerminalGameTest, AResizeRepaintsTheWholeScreenOnce) {
    FakeScreen screen(80, 24);
    ASSERT_TRUE(game.Frame(screen, kFrame));
    EXPECT_FALSE(screen.shownInFull.back());
    // A burst of resizes, read in one frame.
    screen.keys = {KEY_RESIZE, KEY_RESIZE, KEY_RESIZE};
    screen.width = 100;
    screen.height = 30;
    ASSERT_TRUE(game.Frame(screen, kFrame));
    EXPECT_TRUE(screen.shownInFull.back());
    EXPECT_NE(screen.text.find("Kestrel  First drive"), std::string::npos) << screen.text;
    ASSERT_TRUE(game.Frame(screen, kFrame));
    EXPECT_FALSE(screen.shownInFull.back());
}

TEST_F(TerminalGameTest, WhileTheTerminalIsTooSmallOnlyQuitActs) {
    FakeScreen screen(40, 12);
    ASSERT_TRUE(game.Frame(screen, kFrame));
    ASSERT_NE(screen.text.find("too small"), std::string::npos) << screen.text;
    // Skipping, restarting and swiping the unseen board do nothing.
    screen.keys = {'n', 'n', 'r', KEY_UP, 'd'};
    for (int frame = 0; frame < TerminalGame::kFramesPerSecond * 3; ++frame) ASSERT_TRUE(game.Frame(screen, kFrame));
    EXPECT_EQ(game.Played().LevelLabel(), std::optional<std::string>("Level 1 of 2"));
    EXPECT_EQ(game.Played().TurnsInScene(), 0);
    // Enlarged, the same level is there as it was left.
    screen.width = 80;
    screen.height = 24;
    screen.keys = {KEY_RESIZE};
    ASSERT_TRUE(FramesUntil(screen, "Level 1 of 2")) << screen.text;
    EXPECT_NE(screen.text.find("Turns: 0"), std::string::npos) << screen.text;
    screen.keys = {'q'};
    EXPECT_FALSE(game.Frame(screen, kFrame));
    EXPECT_EQ(game.Failure(), "");
}

TEST_F(TerminalGameTest, QuitActsWhileTheTerminalIsTooSmall) {
    FakeScreen screen(40, 12);
    ASSERT_TRUE(game.Frame(screen, kFrame));
    screen.keys = {'q'};
    EXPECT_FALSE(game.Frame(screen, kFrame));
}

TEST_F(TerminalGameTest, KeysSwipeAndTheTurnCountFollowsTheSession) {
    FakeScreen screen(80, 24);
    ASSERT_TRUE(FramesUntil(screen, "Your move")) << screen.text;
    screen.keys = {KEY_UP};
    ASSERT_TRUE(FramesUntil(screen, "Sliding...")) << screen.text;
    EXPECT_NE(screen.text.find("Turns: 1"), std::string::npos) << screen.text;
    ASSERT_TRUE(FramesUntil(screen, "Your move")) << screen.text;
    screen.keys = {'d'};
    ASSERT_TRUE(FramesUntil(screen, "Level complete")) << screen.text;
    EXPECT_NE(screen.text.find("2/2"), std::string::npos) << screen.text;  // the exit took both reds
    ASSERT_TRUE(FramesUntil(screen, "Level 2 of 2")) << screen.text;
    EXPECT_EQ(game.Played().LevelTitle(), "Fences and a train");
}

// h shows the next swipe of a shortest solution; following the hints plays
// the level to its end, and a swipe clears the hint it answered.
TEST_F(TerminalGameTest, TheHintKeyShowsTheNextSwipeAndFollowingItFinishesTheLevel) {
    FakeScreen screen(80, 24);
    ASSERT_TRUE(FramesUntil(screen, "Your move")) << screen.text;
    screen.keys = {'h'};
    ASSERT_TRUE(FramesUntil(screen, "Hint: swipe Up, 2 to go")) << screen.text;
    screen.keys = {KEY_UP};
    ASSERT_TRUE(FramesUntil(screen, "Sliding...")) << screen.text;
    EXPECT_EQ(screen.text.find("Hint:"), std::string::npos) << "the swipe clears the hint\n" << screen.text;
    ASSERT_TRUE(FramesUntil(screen, "Your move")) << screen.text;
    screen.keys = {'h'};
    ASSERT_TRUE(FramesUntil(screen, "Hint: swipe Right, 1 to go")) << screen.text;
    screen.keys = {KEY_RIGHT};
    ASSERT_TRUE(FramesUntil(screen, "Level complete")) << screen.text;
}

// A hint asked for before the board is at rest (with the swipe in the same
// frame, or while the vehicles slide) is looked for on the board the turn
// leaves, never on the one it started from, and never dropped.
TEST_F(TerminalGameTest, AHintAskedForDuringATurnIsForTheBoardTheTurnLeaves) {
    struct Case {
        const char* name;
        bool hintInTheSwipesFrame;
    };
    for (const Case& c : {Case{"h in the frame of the swipe", true}, Case{"h while sliding", false}}) {
        SCOPED_TRACE(c.name);
        TerminalGame fresh(std::make_unique<LevelPlaylist>(
            kContent, std::vector<LevelFile>{LevelFileReader::Read(kContent + "/levels/01-first-drive.json")}));
        ASSERT_TRUE(fresh.Start()) << fresh.Failure();
        FakeScreen screen(80, 24);
        bool hintForTheOldBoard = false;
        auto framesUntil = [&](const std::string& text) {
            for (int frame = 0; frame < TerminalGame::kFramesPerSecond * 10; ++frame) {
                if (!fresh.Frame(screen, kFrame)) return false;
                hintForTheOldBoard |= screen.text.find("Hint: swipe Up") != std::string::npos;
                if (screen.text.find(text) != std::string::npos) return true;
            }
            return false;
        };
        ASSERT_TRUE(framesUntil("Your move")) << screen.text;
        if (c.hintInTheSwipesFrame) {
            screen.keys = {KEY_UP, 'h'};
        } else {
            screen.keys = {KEY_UP};
            ASSERT_TRUE(framesUntil("Sliding...")) << screen.text;
            screen.keys = {'h'};
        }
        EXPECT_TRUE(framesUntil("Hint: swipe Right, 1 to go")) << screen.text;
        EXPECT_FALSE(hintForTheOldBoard);
    }
}

// The game, not level files: a level whose scene cannot be built (its
// fences have no template) ends the terminal game with the reason, instead
// of leaving the player on the finished level before it.
TEST(TerminalGameOfTheGameTest, ALevelThatCannotBeBuiltEndsTheGameSayingWhy) {
    Testing::TempDirectory data;
    std::filesystem::copy(kContent, data / "content", std::filesystem::copy_options::recursive);
    std::filesystem::remove(data / "content" / "templates" / "level" / "fence.json");
    {  // the tutorial plays on without fences
        const auto board = data / "content" / "tutorial" / "board.json";
        nlohmann::json tutorial = nlohmann::json::parse(std::ifstream(board));
        tutorial.erase("fences");
        std::ofstream(board) << tutorial.dump();
    }
    Engine::DataDirectory::SetProgramChoice(data / "saves");
    {
        Engine::LogCapture log;
        TerminalGame game(std::make_unique<Game>((data / "content").string()));
        ASSERT_TRUE(game.Start()) << game.Failure();
        FakeScreen screen(80, 24);
        bool playing = true;
        // The fenceless tutorial, then the first level.
        for (int key : {KEY_UP, KEY_LEFT, KEY_DOWN, KEY_RIGHT, KEY_UP, KEY_RIGHT}) {
            for (int frame = 0; playing && frame < TerminalGame::kFramesPerSecond * 4; ++frame)
                playing = game.Frame(screen, kFrame);
            screen.keys = {key};
        }
        for (int frame = 0; playing && frame < TerminalGame::kFramesPerSecond * 10; ++frame)
            playing = game.Frame(screen, kFrame);
        EXPECT_FALSE(playing) << screen.text;
        EXPECT_NE(game.Failure().find("02-straight-out"), std::string::npos) << game.Failure();
    }
    GameSaver::GameSaverBase::ForgetEverything();
    GameSaver::SavePlatform::UseProgramDefaults();
    Engine::DataDirectory::SetProgramChoice(std::nullopt);
}

// The whole game through the same front-end: a new player's tutorial by
// arrow keys, then level 1 with the interface's label, whose restart button
// `r` taps.
TEST(TerminalGameOfTheGameTest, TakesANewPlayerThroughTheTutorialIntoLevelOneWhichRestartsOnR) {
    Testing::TempDirectory data;
    Engine::DataDirectory::SetProgramChoice(data.Path());
    {
        TerminalGame game(std::make_unique<Game>(kContent));
        ASSERT_TRUE(game.Start()) << game.Failure();
        FakeScreen screen(80, 24);
        auto framesUntil = [&](const std::function<bool()>& condition) {
            for (int frame = 0; frame < TerminalGame::kFramesPerSecond * 10; ++frame) {
                if (!game.Frame(screen, kFrame)) return false;
                if (condition()) return true;
            }
            return false;
        };
        auto shows = [&](const std::string& text) { return screen.text.find(text) != std::string::npos; };
        ASSERT_TRUE(framesUntil([&] { return game.Played().ActiveScene().GetName() == "Tutorial" && shows("Your move"); }))
            << screen.text;
        for (int key : {KEY_LEFT, KEY_DOWN, KEY_RIGHT}) {
            screen.keys = {key};
            const int taken = game.Played().TurnsTaken();
            ASSERT_TRUE(framesUntil([&] { return game.Played().TurnsTaken() > taken && game.Played().IsSettled(); }));
        }
        ASSERT_TRUE(framesUntil([&] { return game.Played().LevelLabel() == std::optional<std::string>("Level 1"); }));
        ASSERT_TRUE(framesUntil([&] { return shows("Level 1") && shows("Your move"); })) << screen.text;
        screen.keys = {KEY_UP};
        ASSERT_TRUE(framesUntil([&] { return shows("Turns: 1") && shows("Your move"); })) << screen.text;
        const int scenes = game.Played().ScenesShown();
        screen.keys = {'r'};
        ASSERT_TRUE(framesUntil([&] { return game.Played().ScenesShown() != scenes && shows("Turns: 0"); })) << screen.text;
        EXPECT_TRUE(shows("Level 1")) << screen.text;
    }
    GameSaver::GameSaverBase::ForgetEverything();
    GameSaver::SavePlatform::UseProgramDefaults();
    Engine::DataDirectory::SetProgramChoice(std::nullopt);
}

}  // namespace
}  // namespace Kestrel::Frontends
