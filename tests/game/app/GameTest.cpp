// The whole game as a front-end drives it, for a new player whose progress
// lives in a directory of the test's own.

#include "game/app/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/movement/MovableTile.h"
#include "support/TempDirectory.h"

namespace Kestrel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class GameTest : public ::testing::Test {
protected:
    GameTest() { Engine::DataDirectory::SetProgramChoice(data.Path()); }
    ~GameTest() override {
        game.reset();
        GameSaver::GameSaverBase::ForgetEverything();
        GameSaver::SavePlatform::UseProgramDefaults();
        Engine::DataDirectory::SetProgramChoice(std::nullopt);
    }

    // Frames until the condition holds, for at most `seconds` of game time.
    template <class Condition>
    bool StepUntil(Condition condition, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition()) return true;
            game->Step(kFrame);
        }
        return condition();
    }

    // A swipe, and frames until its turn is over.
    bool PlayTurn(MoveDirection swipe) {
        const int turns = game->TurnsTaken();
        game->Swipe(swipe);
        return StepUntil([&] { return game->TurnsTaken() > turns; }, 1) &&
               StepUntil([&] { return !game->IsTurnRunning(); }, 10);
    }

    Testing::TempDirectory data;
    std::unique_ptr<Game> game = std::make_unique<Game>(std::string(KESTREL_SOURCE_DIR) + "/content");
};

// The scene's vehicles stand in the order of the level file, one entry each,
// so entry i is the file's vehicle i even after a vehicle has left the board
// for its truck.
TEST_F(GameTest, TheScenePartsListEveryVehicleOfTheFileEvenAfterOneLeftTheBoard) {
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
    ASSERT_EQ(game->SceneParts().vehicles.size(), 1u);
    ASSERT_TRUE(game->SceneParts().vehicles[0].IsAlive());
    const Engine::Scene* tutorial = &game->ActiveScene();
    Engine::SceneNode* vehicles = tutorial->Find("Board/Vehicles");
    ASSERT_NE(vehicles, nullptr);

    game->Swipe(MoveDirection::Down);
    ASSERT_TRUE(StepUntil([&] { return game->TurnsTaken() == 1 && !game->IsTurnRunning(); }, 10));
    game->Swipe(MoveDirection::Right);
    ASSERT_TRUE(StepUntil([&] { return vehicles->GetChildCount() == 0 || &game->ActiveScene() != tutorial; }, 10));
    ASSERT_EQ(&game->ActiveScene(), tutorial) << "the vehicle was still on the board when the scene went";
    EXPECT_EQ(game->SceneParts().vehicles.size(), 1u);
}

// A level scene that cannot be built (here: its fences have no template)
// leaves the level before it on the screen, and the title goes on naming
// that level, not the one that failed; the game says why it cannot go on.
TEST_F(GameTest, ALevelSceneThatCannotBeBuiltIsToldAndLeavesTheTitleOfTheLevelShown) {
    Testing::TempDirectory content;
    std::filesystem::copy(std::string(KESTREL_SOURCE_DIR) + "/content", content.Path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(content.Path() / "templates" / "level" / "fence.json");
    game = std::make_unique<Game>(content.Path().string());
    Engine::LogCapture log;  // the refused scene is logged
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
    game->Step(kFrame);
    for (MoveDirection swipe : {MoveDirection::Down, MoveDirection::Right}) ASSERT_TRUE(PlayTurn(swipe));
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "01-first-drive"; }, 10));
    game->Step(kFrame);
    for (MoveDirection swipe : {MoveDirection::Up, MoveDirection::Right}) ASSERT_TRUE(PlayTurn(swipe));
    ASSERT_TRUE(StepUntil([&] { return game->IsLevelComplete(); }, 10));
    std::vector<std::string> told;
    game->onSceneRefused.Subscribe(this, [&](const std::string& why) { told.push_back(why); });
    StepUntil([] { return false; }, 3);  // the next level is asked for, and refused
    game->onSceneRefused.UnsubscribeAll(this);
    EXPECT_EQ(game->ActiveScene().GetName(), "01-first-drive");
    EXPECT_EQ(game->LevelTitle(), "First drive");
    ASSERT_EQ(told.size(), 1u) << "told once";
    EXPECT_EQ(told[0], game->Failure());
    EXPECT_NE(game->Failure().find("02-straight-out"), std::string::npos) << game->Failure();
    EXPECT_NE(game->Failure().find("fence.json"), std::string::npos) << game->Failure();
}

TEST_F(GameTest, AGameThatPlaysOnHasNoFailure) {
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
    game->Step(kFrame);
    for (MoveDirection swipe : {MoveDirection::Down, MoveDirection::Right}) ASSERT_TRUE(PlayTurn(swipe));
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "01-first-drive"; }, 10));
    EXPECT_EQ(game->Failure(), "");
}

}  // namespace
}  // namespace Kestrel
