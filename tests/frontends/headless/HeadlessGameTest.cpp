// The headless runner plays any running game through the one interface:
// level files and the whole game print the same kinds of lines.

#include "frontends/headless/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "engine/platform/DataDirectory.h"
#include "game/app/Game.h"
#include "game/app/LevelPlaylist.h"
#include "game/board/LevelFileReader.h"
#include "support/TempDirectory.h"

namespace Kestrel::Frontends {
namespace {

const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content";

// Runs the steps and answers what was printed.
std::string Printed(RunningGame& game, const std::string& steps, int& status) {
    std::vector<PlayStep> parsed;
    EXPECT_EQ(PlayScript::FromSteps(steps, HeadlessGame::KnownButtons(kContent), parsed), std::nullopt);
    std::FILE* out = std::tmpfile();
    status = HeadlessGame(game, out).Run(parsed);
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
    {
        Game game(kContent);
        ASSERT_EQ(game.Start(), "");
        int status = -1;
        const std::string printed = Printed(game, "swipe D; swipe R; wait 1; tap RestartButton", status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(printed,
                  "scene Tutorial\n"
                  "window open SwipeDown\n"
                  "turn D\n"
                  "window close SwipeDown\n"
                  "window open SwipeRight\n"
                  "turn R\n"
                  "window close SwipeRight\n"
                  "scene 01-first-drive\n"
                  "label Level 1\n"
                  "tap RestartButton\n"
                  "scene 01-first-drive\n"
                  "label Level 1\n"
                  "quit\n");
    }
    GameSaver::GameSaverBase::ForgetEverything();
    GameSaver::SavePlatform::UseProgramDefaults();
    Engine::DataDirectory::SetProgramChoice(std::nullopt);
}

}  // namespace
}  // namespace Kestrel::Frontends
