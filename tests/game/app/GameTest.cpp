// The whole game as a front-end drives it, for a new player whose progress
// lives in a directory of the test's own.

#include "game/app/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera/CameraShakeService.h"
#include "engine/camera/CameraShaker.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DataDirectory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/app/BoardStateReader.h"
#include "game/movement/BoardSolver.h"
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
        Engine::AnalyticsService::Shared().SetDataDirectory(std::nullopt);
        Engine::AnalyticsService::Shared().ClearBuffer();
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

// The tutorial's camera dies when the first level loads; a bump there
// shakes the level's own camera, and only that one.
TEST_F(GameTest, ABumpInTheLevelAfterTheTutorialShakesTheLevelsCamera) {
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
    game->Step(kFrame);
    auto& shakes = game->Loop().Service<Engine::CameraShakeService>();
    ASSERT_EQ(shakes.Shakers().size(), 1u) << "the tutorial has a camera";
    for (MoveDirection swipe : {MoveDirection::Down, MoveDirection::Right}) ASSERT_TRUE(PlayTurn(swipe));
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "01-first-drive"; }, 10));
    game->Step(kFrame);
    ASSERT_EQ(shakes.Shakers().size(), 1u) << "the tutorial's camera went with its scene";
    Engine::SceneNode& camera = shakes.Shakers()[0]->GetNode();
    EXPECT_EQ(&camera.GetScene(), &game->ActiveScene());
    const Engine::Vec3 restPosition = shakes.Shakers()[0]->RestPosition();
    const Engine::Quat restRotation = shakes.Shakers()[0]->RestRotation();

    const std::size_t calls = shakes.Calls().size();
    bool moved = false;
    for (MoveDirection swipe : {MoveDirection::Right, MoveDirection::Up}) {
        const int turns = game->TurnsTaken();
        game->Swipe(swipe);
        for (int frame = 0; frame < 120 && !(game->TurnsTaken() > turns && !game->IsTurnRunning()); ++frame) {
            game->Step(kFrame);
            moved = moved || !(camera.GetLocalPosition() == restPosition) || !(camera.GetLocalRotation() == restRotation);
        }
    }
    EXPECT_GT(shakes.Calls().size(), calls) << "a bump asked for a shake";
    EXPECT_TRUE(moved) << "the level's camera shook";
}

TEST_F(GameTest, AGameThatPlaysOnHasNoFailure) {
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
    game->Step(kFrame);
    for (MoveDirection swipe : {MoveDirection::Down, MoveDirection::Right}) ASSERT_TRUE(PlayTurn(swipe));
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "01-first-drive"; }, 10));
    EXPECT_EQ(game->Failure(), "");
}

// A data directory that cannot be written (a link to nowhere: a test may run
// as root, which ignores permissions) is told to the player, and each change
// of the progress tries again: once the directory is there, the next change
// is kept, and a game started again resumes after the tutorial.
TEST_F(GameTest, ProgressThatCannotBeSavedIsToldAndTheNextChangeTriesAgain) {
    const std::filesystem::path target = data / "made later";
    std::filesystem::create_directory_symlink(target, data / "link");
    Engine::DataDirectory::SetProgramChoice(data / "link");
    Engine::AnalyticsService::Shared().SetDataDirectory(data / "link");  // as the program sets it up
    std::vector<std::string> told;
    game->onNotice.Subscribe([&](const PlayerNotices::Notice& notice) { told.push_back(notice.text); });
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
    EXPECT_EQ(told, std::vector<std::string>{"Progress could not be saved"});
    ASSERT_EQ(game->Notices().size(), 1u);
    ASSERT_FALSE(game->Notices()[0].details.empty());
    EXPECT_NE(game->Notices()[0].details[0].find("SData.json"), std::string::npos) << game->Notices()[0].details[0];

    std::filesystem::create_directory(target);
    const BoardSolver::Answer answer = BoardSolver::Solve(BoardStateReader::Read(game->SceneParts()));
    ASSERT_EQ(answer.verdict, BoardSolver::Verdict::Solved);
    for (MoveDirection swipe : answer.swipes) ASSERT_TRUE(PlayTurn(swipe));
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "01-first-drive"; }, 10));
    EXPECT_TRUE(std::filesystem::is_regular_file(target / "Prog" / "SData.json"));
    EXPECT_EQ(told.size(), 1u) << "the write that worked tells nothing";

    game.reset();
    GameSaver::GameSaverBase::ForgetEverything();
    game = std::make_unique<Game>(std::string(KESTREL_SOURCE_DIR) + "/content");
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "01-first-drive"; }, 2))
        << game->ActiveScene().GetName();
    EXPECT_TRUE(game->Notices().empty());
}

}  // namespace
}  // namespace Kestrel
