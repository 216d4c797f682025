// Level files played in order through the running game's interface: the
// banner, moving on, the first again after the last, and the interface's
// restart and skip buttons.

#include "game/app/LevelPlaylist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/BuildFlags.h"
#include "engine/platform/DataDirectory.h"
#include "engine/scene/Scene.h"
#include "game/app/BoardStateReader.h"
#include "game/app/LevelManagerInstaller.h"
#include "game/levels/DevelopLevelManager.h"
#include "game/board/LevelFileReader.h"
#include "game/movement/BoardSolver.h"
#include "game/movement/MovableTile.h"
#include "support/TempDirectory.h"

namespace Kestrel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content";

std::vector<LevelFile> Levels(const std::vector<std::string>& files) {
    std::vector<LevelFile> levels;
    for (const std::string& file : files) levels.push_back(LevelFileReader::Read(kContent + "/levels/" + file));
    return levels;
}

class LevelPlaylistTest : public ::testing::Test {
protected:
    void Play(const std::vector<std::string>& files) {
        playlist = std::make_unique<LevelPlaylist>(kContent, Levels(files));
        ASSERT_EQ(playlist->Start(), "");
        playlist->Step(kFrame);
    }

    // Frames until the condition holds, for at most `seconds` of game time.
    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition()) return true;
            playlist->Step(kFrame);
        }
        return condition();
    }

    // The shortest solution of the board shown, each swipe played to the end of its turn.
    void Solve() {
        const BoardSolver::Answer answer = BoardSolver::Solve(BoardStateReader::Read(playlist->SceneParts()));
        ASSERT_EQ(answer.verdict, BoardSolver::Verdict::Solved);
        for (MoveDirection swipe : answer.swipes) {
            const int taken = playlist->TurnsTaken();
            playlist->Swipe(swipe);
            ASSERT_TRUE(StepUntil([&] { return playlist->TurnsTaken() > taken && playlist->IsSettled(); }, 10));
        }
        ASSERT_TRUE(playlist->IsLevelComplete());
    }

    std::string Label() { return playlist->LevelLabel().value_or("no label"); }

    std::unique_ptr<LevelPlaylist> playlist;
};

TEST_F(LevelPlaylistTest, PlaysTheFilesInOrderAndTheFirstAgainAfterTheLast) {
    Play({"01-first-drive.json", "02-straight-out.json"});
    struct Shown {
        std::string label;
        std::string title;
    };
    for (const Shown& expected : {Shown{"Level 1 of 2", "First drive"}, Shown{"Level 2 of 2", "Straight out"},
                                  Shown{"Level 1 of 2", "First drive"}}) {
        SCOPED_TRACE(expected.label);
        ASSERT_TRUE(StepUntil([&] { return playlist->LevelTitle() == expected.title; }, 5)) << playlist->LevelTitle();
        EXPECT_EQ(Label(), expected.label);
        EXPECT_EQ(playlist->TurnsInScene(), 0);
        EXPECT_FALSE(playlist->IsLevelComplete());
        Solve();
    }
}

// "Level complete" stays up for kBannerSeconds (longer than the level's own
// end-of-level wait of 0.5 s) before the next level loads.
TEST_F(LevelPlaylistTest, TheBannerStaysForItsSecondsBeforeTheNextLevelLoads) {
    Play({"01-first-drive.json", "02-straight-out.json"});
    Solve();
    const double completedAt = playlist->Now();
    const int scenes = playlist->ScenesShown();
    ASSERT_TRUE(StepUntil([&] { return playlist->ScenesShown() != scenes; }, 5));
    const double shown = playlist->Now() - completedAt;
    EXPECT_GE(shown, LevelPlaylist::kBannerSeconds - 2 * kFrame);
    EXPECT_LE(shown, LevelPlaylist::kBannerSeconds + 2 * kFrame);
    EXPECT_EQ(Label(), "Level 2 of 2");
}

TEST_F(LevelPlaylistTest, TheRestartButtonPlaysTheLevelAgainAndTheSkipButtonOpensTheNext) {
    Play({"01-first-drive.json", "02-straight-out.json"});
    playlist->Swipe(MoveDirection::Up);
    ASSERT_TRUE(StepUntil([&] { return playlist->TurnsInScene() == 1 && playlist->IsSettled(); }, 5));
    const Engine::Vec2i moved = playlist->SceneParts().vehicles[0]->Position();

    const int scenes = playlist->ScenesShown();
    ASSERT_TRUE(playlist->Restart()) << "the interface shows the restart button";
    ASSERT_TRUE(StepUntil([&] { return playlist->ScenesShown() != scenes; }, 1));
    EXPECT_EQ(Label(), "Level 1 of 2");
    EXPECT_EQ(playlist->TurnsInScene(), 0);
    EXPECT_NE(playlist->SceneParts().vehicles[0]->Position(), moved) << "red1 is back where it started";
    EXPECT_EQ(playlist->SceneParts().vehicles[0]->Position(), (Engine::Vec2i{0, 0}));

    for (const char* next : {"Level 2 of 2", "Level 1 of 2"}) {
        ASSERT_TRUE(playlist->Next()) << "the interface shows the skip button";
        ASSERT_TRUE(StepUntil([&] { return Label() == next; }, 1)) << Label();
    }
}

// The end-of-level handler switches swipes off: a swipe forwarded after
// the board is empty starts no turn, in the game as here.
TEST_F(LevelPlaylistTest, ASwipeAfterTheBoardIsEmptyStartsNoTurn) {
    Play({"02-straight-out.json", "01-first-drive.json"});
    Solve();
    const int taken = playlist->TurnsTaken();
    playlist->Swipe(MoveDirection::Right);
    StepUntil([] { return false; }, 0.5);
    EXPECT_EQ(playlist->TurnsTaken(), taken);
    EXPECT_EQ(Label(), "Level 1 of 2") << "still the banner";
}

// Level files are played on their own: no save, preferences or record is
// read or written in the player's data directory.
TEST(LevelPlaylistOnItsOwnTest, LeavesThePlayersDataDirectoryAlone) {
    Testing::TempDirectory data;
    Engine::DataDirectory::SetProgramChoice(data.Path());
    {
        LevelPlaylist playlist(kContent, Levels({"02-straight-out.json", "01-first-drive.json"}));
        ASSERT_EQ(playlist.Start(), "");
        playlist.Swipe(MoveDirection::Left);
        for (int frame = 0; frame < 60 * 4; ++frame) playlist.Step(kFrame);
        EXPECT_EQ(playlist.LevelTitle(), "First drive");
        ASSERT_TRUE(playlist.Next());
        for (int frame = 0; frame < 10; ++frame) playlist.Step(kFrame);
        EXPECT_EQ(playlist.LevelTitle(), "Straight out");
    }
    Engine::DataDirectory::SetProgramChoice(std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST(LevelPlaylistOnItsOwnTest, RefusesToStartWithoutLevels) {
    LevelPlaylist playlist(kContent, {});
    EXPECT_EQ(playlist.Start(), "there are no levels to play");
}

// In a development build the level files play under each scene's
// development level manager: the buttons and the end of a level go to it
// (restart replays; skip, and a finished level after its own wait, move
// along the files), and still nothing of the player's is written.
TEST(LevelPlaylistOnItsOwnTest, ADevelopmentBuildPlaysUnderTheDevelopmentManagerAndWritesNothing) {
    Testing::TempDirectory data;
    Engine::DataDirectory::SetProgramChoice(data.Path());
    {
        LevelPlaylist playlist(kContent, Levels({"02-straight-out.json", "01-first-drive.json"}));
        playlist.Loop().Flags().developmentBuild = true;
        ASSERT_EQ(playlist.Start(), "");
        EXPECT_EQ(playlist.Loop().Prefs().GetInt(LevelManagerInstaller::kDevelopmentKey, -1), 1);
        EXPECT_TRUE(playlist.IsUnderDevelopmentManager());
        playlist.Step(kFrame);
        ASSERT_NE(playlist.ActiveScene().FindComponent<DevelopLevelManager>(), nullptr);
        auto stepFor = [&](double seconds) {
            for (int frame = 0; frame < seconds * 60; ++frame) playlist.Step(kFrame);
        };
        // A restart replays the level; the manager, not the playlist, loads it.
        const int shown = playlist.ScenesShown();
        ASSERT_TRUE(playlist.Restart());
        stepFor(0.2);
        EXPECT_EQ(playlist.ScenesShown(), shown + 1);
        EXPECT_EQ(playlist.CurrentLevel(), 0u);
        // Skip moves along the files.
        ASSERT_TRUE(playlist.Next());
        stepFor(0.2);
        EXPECT_EQ(playlist.CurrentLevel(), 1u);
        EXPECT_EQ(playlist.LevelTitle(), "First drive");
        // A finished level moves on after the level's own wait, before the
        // playlist's own banner time would have.
        auto stepUntil = [&](const std::function<bool()>& condition) {
            for (int frame = 0; frame < 60 * 10 && !condition(); ++frame) playlist.Step(kFrame);
            return condition();
        };
        playlist.Swipe(MoveDirection::Up);
        ASSERT_TRUE(stepUntil([&] { return playlist.TurnsInScene() == 1 && playlist.IsSettled(); }));
        playlist.Swipe(MoveDirection::Right);
        ASSERT_TRUE(stepUntil([&] { return playlist.IsLevelComplete(); }));
        const double finishedAt = playlist.Now();
        ASSERT_TRUE(stepUntil([&] { return !playlist.IsLevelComplete(); }));
        EXPECT_EQ(playlist.CurrentLevel(), 0u) << "after the last file, the first";
        EXPECT_LT(playlist.Now() - finishedAt, LevelPlaylist::kBannerSeconds);
    }
    Engine::DataDirectory::SetProgramChoice(std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST(LevelPlaylistOnItsOwnTest, OtherBuildsMarkThePreferencesAsSuchAndTheScenesHaveNoManager) {
    LevelPlaylist playlist(kContent, Levels({"01-first-drive.json"}));
    playlist.Loop().Prefs().SetInt(LevelManagerInstaller::kDevelopmentKey, 1);  // a development machine's store
    ASSERT_EQ(playlist.Start(), "");
    EXPECT_EQ(playlist.Loop().Prefs().GetInt(LevelManagerInstaller::kDevelopmentKey, -1), 0);
    EXPECT_FALSE(playlist.IsUnderDevelopmentManager());
    playlist.Step(kFrame);
    EXPECT_EQ(playlist.ActiveScene().FindComponent<LevelManager>(), nullptr);
}

}  // namespace
}  // namespace Kestrel
