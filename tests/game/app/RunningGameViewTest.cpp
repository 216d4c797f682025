#include <gtest/gtest.h>

#include "game/app/LevelPlaylist.h"
#include "game/board/LevelFileReader.h"
#include "game/support/LevelSessionFixture.h"

namespace Kestrel {
namespace {

// The running game hands its view to the front-end with what only the game
// knows of the board: the level's title, whether a turn runs, whether the
// level is complete.
TEST(RunningGameViewTest, TheGameTellsTheBoardsTitleTurnAndCompletion) {
    LevelPlaylist game(Testing::LevelSessionFixture::kContent,
                       {LevelFileReader::Read(Testing::LevelSessionFixture::kContent + "/levels/01-first-drive.json")});
    ASSERT_EQ(game.Start(), "");
    for (int frame = 0; frame < 3; ++frame) game.Step(Testing::LevelSessionFixture::kFrame);
    ASSERT_TRUE(game.View().board);
    EXPECT_EQ(game.View().board->levelName, "First drive");
    EXPECT_FALSE(game.View().board->turnRunning);
    EXPECT_FALSE(game.View().board->complete);

    bool sawTurn = false;
    for (MoveDirection swipe : {MoveDirection::Up, MoveDirection::Right}) {
        game.Swipe(swipe);
        for (int frame = 0; frame < 600 && !game.IsSettled(); ++frame) {
            game.Step(Testing::LevelSessionFixture::kFrame);
            sawTurn = sawTurn || game.View().board->turnRunning;
        }
    }
    EXPECT_TRUE(sawTurn);
    for (int frame = 0; frame < 60 && !game.IsLevelComplete(); ++frame) game.Step(Testing::LevelSessionFixture::kFrame);
    ASSERT_TRUE(game.IsLevelComplete());
    EXPECT_TRUE(game.View().board->complete);
    EXPECT_EQ(game.ScreenView().width, RunningGame::kScreenWidth);
}

}  // namespace
}  // namespace Kestrel
