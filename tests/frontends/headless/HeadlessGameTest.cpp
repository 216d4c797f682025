// The headless runner plays any running game through the one interface:
// level files and the whole game print the same kinds of lines.

#include "frontends/headless/HeadlessGame.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DataDirectory.h"
#include "game/app/ContentButtons.h"
#include "game/app/Game.h"
#include "game/app/LevelPlaylist.h"
#include "game/board/LevelFileReader.h"
#include "support/TempDirectory.h"

namespace Kestrel::Frontends {
namespace {

const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content";

// Runs the steps and answers what was printed.
std::string Printed(RunningGame& game, const std::string& steps, int& status,
                    double longestRun = PlayScript::kLongestRun) {
    std::vector<PlayStep> parsed;
    EXPECT_EQ(PlayScript::FromSteps(steps, ContentButtons::Names(kContent), parsed), std::nullopt);
    std::FILE* out = std::tmpfile();
    status = HeadlessGame(game, out, longestRun).Run(parsed);
    std::string text;
    std::rewind(out);
    for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

TEST(HeadlessGameTest, PlaysLevelFilesThroughTheInterface) {
    LevelPlaylist playlist(kContent, {LevelFileReader::Read(kContent + "/levels/02-straight-out.json"),
                                      LevelFileReader::Read(kContent + "/levels/01-first-drive.json")});
    ASSERT_EQ(playlist.Start(), "");
    int status = -1;
    const std::string printed = Printed(playlist, "swipe L; wait 2; tap RestartButton; swipe U; tap SkipButton", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(printed,
              "scene Straight out\n"
              "label Level 1 of 2\n"
              "turn L\n"
              "complete\n"
              "stars 3\n"
              "scene First drive\n"
              "label Level 2 of 2\n"
              "tap RestartButton\n"
              "scene First drive\n"
              "label Level 2 of 2\n"
              "turn U\n"
              "tap SkipButton\n"
              "scene Straight out\n"
              "label Level 1 of 2\n"
              "quit\n");
}

TEST(HeadlessGameTest, PlaysTheWholeGameThroughTheInterface) {
    Testing::TempDirectory data;
    Engine::DataDirectory::SetProgramChoice(data.Path());
    Engine::AnalyticsService::Shared().SetDataDirectory(data.Path());  // as the program sets it up
    {
        Game game(kContent);
        ASSERT_EQ(game.Start(), "");
        int status = -1;
        const std::string printed =
            Printed(game, "swipe L; wait 1; swipe D; wait 1; swipe R; wait 1.5; tap RestartButton", status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(printed,
                  "scene Tutorial\n"
                  "window open Swipe\n"
                  "turn L\n"
                  "window close Swipe\n"
                  "window open Exits\n"
                  "turn D\n"
                  "window close Exits\n"
                  "window open Blocking\n"
                  "turn R\n"
                  "window close Blocking\n"
                  "scene 01-first-drive\n"
                  "label Level 1\n"
                  "tap RestartButton\n"
                  "scene 01-first-drive\n"
                  "label Level 1\n"
                  "quit\n");
    }
    Engine::AnalyticsService::Shared().SetDataDirectory(std::nullopt);
    GameSaver::GameSaverBase::ForgetEverything();
    GameSaver::SavePlatform::UseProgramDefaults();
    Engine::DataDirectory::SetProgramChoice(std::nullopt);
}

// What the player must be told of their progress, as the run prints it: a
// data directory that cannot be written and a save that does not decode.
TEST(HeadlessGameTest, PrintsWhatTheGameTellsThePlayerOfTheirProgress) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> prepare;  // answers the data directory to play in
        const char* told;
    };
    const Case cases[] = {
        {"a data directory that is a link to nowhere",
         [](const fs::path& root) {
             fs::create_directory_symlink(root / "gone", root / "link");
             return root / "link";
         },
         "notice Progress could not be saved\n"},
        {"a read-only data directory",
         [](const fs::path& root) {
             fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
             return root;
         },
         "notice Progress could not be saved\n"},
        {"a damaged save",
         [](const fs::path& root) {
             fs::create_directories(root / "Prog");
             std::FILE* file = std::fopen((root / "Prog" / "SData.json").c_str(), "wb");
             std::fputs("{\"Tutorial\": tr", file);
             std::fclose(file);
             return root;
         },
         "notice The saved progress was damaged: it is kept aside and the game starts anew\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions do not hold for root.
        if (std::string(c.name).find("read-only") != std::string::npos && ::geteuid() == 0) continue;
        Testing::TempDirectory data;
        Engine::DataDirectory::SetProgramChoice(c.prepare(data.Path()));
        int status = -1;
        std::string printed;
        {
            Game game(kContent);
            ASSERT_EQ(game.Start(), "");
            printed = Printed(game, "wait 1", status);
        }
        fs::permissions(data.Path(), fs::perms::owner_all);
        GameSaver::GameSaverBase::ForgetEverything();
        GameSaver::SavePlatform::UseProgramDefaults();
        Engine::DataDirectory::SetProgramChoice(std::nullopt);
        EXPECT_EQ(status, 0);
        // Told once, before the first scene, and the game plays on: a new player's tutorial.
        EXPECT_EQ(printed.rfind(std::string(c.told) + "scene Tutorial\n", 0), 0u) << printed;
        EXPECT_EQ(printed.find("notice", 1), std::string::npos) << printed;
        EXPECT_EQ(printed.substr(printed.size() - 5), "quit\n");
    }
}

// A content folder whose skip button is placed by `fields` instead of its
// own rectangle.
class MovedSkipButton {
public:
    explicit MovedSkipButton(const std::string& fields) {
        std::filesystem::copy(kContent, folder.Path(), std::filesystem::copy_options::recursive);
        const auto canvas = folder / "templates" / "ui" / "canvas.json";
        std::ifstream in(canvas);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t button = text.find("\"SkipButton\"");
        const std::string own = "\"anchoredPosition\": [-40, -40], \"sizeDelta\": [160, 160]";
        const std::size_t at = text.find(own, button);
        EXPECT_NE(at, std::string::npos) << "the skip button's rectangle is no longer where this test looks";
        if (at != std::string::npos) text.replace(at, own.size(), fields);
        std::ofstream(canvas) << text;
    }
    std::string Root() const { return folder.Path().string(); }

private:
    Testing::TempDirectory folder;
};

// The screen does not show a button moved off it, or one grown past what a
// float holds: a tap of it ends the run with status 1, as of any button the
// screen does not show.
TEST(HeadlessGameTest, ATapOfAButtonOffTheScreenEndsTheRunWithStatusOne) {
    for (const char* fields : {"\"anchoredPosition\": [4000, -40], \"sizeDelta\": [160, 160]",
                               "\"anchoredPosition\": [-40, 9000], \"sizeDelta\": [160, 160]",
                               "\"anchoredPosition\": [-40, -40], \"sizeDelta\": [3e38, 3e38]"}) {
        const MovedSkipButton content(fields);
        LevelPlaylist playlist(content.Root(), {LevelFileReader::Read(content.Root() + "/levels/01-first-drive.json")});
        ASSERT_EQ(playlist.Start(), "");
        int status = -1;
        const std::string printed = Printed(playlist, "tap SkipButton; swipe U", status);
        EXPECT_EQ(status, 1) << fields;
        EXPECT_EQ(printed.find("tap SkipButton"), std::string::npos) << fields << ": " << printed;
        EXPECT_EQ(printed.find("turn U"), std::string::npos) << "the run went on: " << printed;
    }
}

// The run's game time (an hour; 5 s here) bounds it, whatever its steps:
// swipes and taps count as waits do.
TEST(HeadlessGameTest, ARunThatPassesItsGameTimeEndsWithStatusOne) {
    LevelPlaylist playlist(kContent, {LevelFileReader::Read(kContent + "/levels/01-first-drive.json")});
    ASSERT_EQ(playlist.Start(), "");
    int status = -1;
    const std::string printed = Printed(playlist, "wait 4.5; swipe U; wait 1; swipe R", status, 5);
    EXPECT_EQ(status, 1);
    EXPECT_NE(printed.find("turn U"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("turn R"), std::string::npos) << "the run went on past its time: " << printed;
}

}  // namespace
}  // namespace Kestrel::Frontends
