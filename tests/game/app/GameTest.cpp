// The whole game as a front-end drives it, for a new player whose progress
// lives in a directory of the test's own.

#include "game/app/Game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraShakeService.h"
#include "engine/camera/CameraShaker.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/DataDirectory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/app/BoardStateReader.h"
#include "game/exits/MovePositionTween.h"
#include "game/exits/MovingOnTrackAnimationController.h"
#include "game/levels/GameSaver.h"
#include "game/movement/BoardSolver.h"
#include "game/levels/LevelManager.h"
#include "game/movement/MovableTile.h"
#include "game/movement/SwipeDetector.h"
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

    // The shortest solution of the board shown, each swipe a turn of its own.
    bool PlaySolution(double restBetweenTurns = 0) {
        const BoardSolver::Answer answer = BoardSolver::Solve(BoardStateReader::Read(game->SceneParts()));
        if (answer.verdict != BoardSolver::Verdict::Solved) return false;
        for (MoveDirection swipe : answer.swipes) {
            if (!PlayTurn(swipe)) return false;
            StepUntil([] { return false; }, restBetweenTurns);
        }
        return true;
    }

    // The tutorial, through to the scene after it.
    bool PassTheTutorial() {
        return StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2) && PlaySolution() &&
               StepUntil([&] { return game->ActiveScene().GetName() != "Tutorial"; }, 10);
    }

    // What the last frame of a scene looked like, once the next one is shown.
    struct LastFrame {
        bool everyVehicleParked = false;
        bool soundsStillPlaying = true;
        std::vector<std::string> clips;  // every sound started in the scene
    };
    // Plays the board shown to its end and steps until another scene is shown.
    LastFrame PlayToTheNextScene() {
        LastFrame last;
        const Engine::Scene* scene = &game->ActiveScene();
        Engine::AudioMixer& mixer = game->Loop().Service<Engine::AudioMixer>();
        mixer.onStarted.Subscribe(this, [&](const Engine::SoundStart& start) { last.clips.push_back(start.clip); });
        // Taken while they are on the board: a vehicle that left is found in its truck.
        std::vector<Engine::Handle<MovableTile>> vehicles;
        for (const auto& vehicle : game->SceneParts().vehicles) vehicles.push_back(vehicle);
        if (!PlaySolution()) {
            mixer.onStarted.UnsubscribeAll(this);
            return last;
        }
        for (int frame = 0; frame < 20 * 60 && &game->ActiveScene() == scene; ++frame) {
            last.everyVehicleParked = true;
            for (const auto& vehicle : vehicles) {
                auto* drive = vehicle ? vehicle->GetNode().GetComponent<MovingOnTrackAnimationController>() : nullptr;
                // The place is in its truck's container, which rises when full.
                const bool parked = drive && drive->ForwardTween() && drive->ForwardTween()->IsCompleted() &&
                                    Distance(vehicle->GetNode().GetLocalPosition(), drive->TargetPosition) < 1e-3f;
                last.everyVehicleParked = last.everyVehicleParked && parked;
            }
            const auto* sounds = game->ActiveScene().Find("Sounds");
            const auto* source = sounds ? sounds->GetComponent<Engine::AudioSource>() : nullptr;
            last.soundsStillPlaying = source && mixer.IsPlaying(source);
            game->Step(kFrame);
        }
        mixer.onStarted.UnsubscribeAll(this);
        return last;
    }

    static void DropTheTutorialsFences(const std::filesystem::path& content) {
        const auto file = content / "tutorial" / "board.json";
        nlohmann::json board = nlohmann::json::parse(std::ifstream(file));
        board.erase("fences");
        std::ofstream(file) << board.dump();
    }

    static float Distance(const Engine::Vec3& a, const Engine::Vec3& b) {
        const Engine::Vec3 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }

    Testing::TempDirectory data;
    std::unique_ptr<Game> game = std::make_unique<Game>(std::string(KESTREL_SOURCE_DIR) + "/content");
};

// A new player who swipes any way first, then rests a moment after each turn
// and plays on towards the exits, is shown every instruction in order, ends
// the tutorial with an empty board and goes on to the first level.
TEST_F(GameTest, WhateverTheFirstSwipeTheTutorialShowsEveryInstructionAndCanBeFinished) {
    for (MoveDirection first : BoardSolver::kSwipes) {
        SCOPED_TRACE(SwipeLetter(first));
        game.reset();
        GameSaver::GameSaverBase::ForgetEverything();
        std::filesystem::remove_all(data.Path() / "Prog");
        game = std::make_unique<Game>(std::string(KESTREL_SOURCE_DIR) + "/content");
        ASSERT_EQ(game->Start(), "");
        std::vector<std::string> opened;
        game->onWindowOpened.Subscribe(this, [&](const std::string& id) { opened.push_back(id); });
        ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
        game->Step(kFrame);
        ASSERT_TRUE(PlayTurn(first));
        StepUntil([] { return false; }, 1.5);
        ASSERT_TRUE(PlaySolution(1.5));
        ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "01-first-drive"; }, 10));
        game->onWindowOpened.UnsubscribeAll(this);
        EXPECT_EQ(opened, (std::vector<std::string>{"Swipe", "Exits", "Blocking"}));
        EXPECT_TRUE(GameSaver::GameSaver::Save().Tutorial);
    }
}

// The reward of a level is seen and heard whole: every vehicle stands at its
// place in a truck, and every sound of the level, the end jingle among them,
// has played to its last sample, in the last frame before the next scene.
// Every level of the container, played in order by its shortest solution.
TEST_F(GameTest, TheLastVehicleParksAndTheEndJinglePlaysOutBeforeTheNextSceneIsShown) {
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
    game->Step(kFrame);
    const LastFrame tutorial = PlayToTheNextScene();
    EXPECT_TRUE(tutorial.everyVehicleParked) << "the tutorial's last vehicle";
    for (int level = 1; level <= 60; ++level) {
        const std::string name = game->ActiveScene().GetName();
        SCOPED_TRACE(name);
        ASSERT_EQ(GameSaver::GameSaver::Save().DisplayLevel, level - 1) << "played in order";
        game->Step(kFrame);
        const LastFrame last = PlayToTheNextScene();
        EXPECT_TRUE(last.everyVehicleParked);
        EXPECT_FALSE(last.soundsStillPlaying);
        EXPECT_NE(std::find(last.clips.begin(), last.clips.end(), "end-level"), last.clips.end());
    }
}

// The scene's vehicles stand in the order of the level file, one entry each,
// so entry i is the file's vehicle i even after a vehicle has left the board
// for its truck.
TEST_F(GameTest, TheScenePartsListEveryVehicleOfTheFileEvenAfterOneLeftTheBoard) {
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
    ASSERT_EQ(game->SceneParts().vehicles.size(), 2u);
    ASSERT_TRUE(game->SceneParts().vehicles[0].IsAlive());
    const Engine::Scene* tutorial = &game->ActiveScene();
    Engine::SceneNode* vehicles = tutorial->Find("Board/Vehicles");
    ASSERT_NE(vehicles, nullptr);

    ASSERT_TRUE(PlaySolution());
    ASSERT_TRUE(StepUntil([&] { return vehicles->GetChildCount() == 0 || &game->ActiveScene() != tutorial; }, 10));
    ASSERT_EQ(&game->ActiveScene(), tutorial) << "the vehicles were still on the board when the scene went";
    EXPECT_EQ(game->SceneParts().vehicles.size(), 2u);
}

// A level scene that cannot be built (here: its fences have no template)
// leaves the level before it on the screen, and the title goes on naming
// that level, not the one that failed; the game says why it cannot go on.
TEST_F(GameTest, ALevelSceneThatCannotBeBuiltIsToldAndLeavesTheTitleOfTheLevelShown) {
    Testing::TempDirectory content;
    std::filesystem::copy(std::string(KESTREL_SOURCE_DIR) + "/content", content.Path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(content.Path() / "templates" / "level" / "fence.json");
    DropTheTutorialsFences(content.Path());  // the tutorial plays on
    game = std::make_unique<Game>(content.Path().string());
    Engine::LogCapture log;  // the refused scene is logged
    ASSERT_EQ(game->Start(), "");
    ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
    game->Step(kFrame);
    ASSERT_TRUE(PassTheTutorial());
    ASSERT_EQ(game->ActiveScene().GetName(), "01-first-drive");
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
    ASSERT_TRUE(PassTheTutorial());
    ASSERT_EQ(game->ActiveScene().GetName(), "01-first-drive");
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
    ASSERT_TRUE(PassTheTutorial());
    ASSERT_EQ(game->ActiveScene().GetName(), "01-first-drive");
    EXPECT_EQ(game->Failure(), "");
}

// The game's context starts the social network once and asks for 60 frames
// a second, which every front-end paces its frames by.
TEST_F(GameTest, TheGameStartsTheSocialNetworkAndAsksForSixtyFramesASecond) {
    Engine::LogCapture log;
    EXPECT_NE(game->Loop().Screen().TargetFrameRate(), 60);
    ASSERT_EQ(game->Start(), "");
    game->Step(kFrame);
    EXPECT_EQ(game->Loop().Screen().TargetFrameRate(), 60);
    std::size_t started = 0;
    for (const std::string& message : log.Messages(Engine::LogLevel::Info))
        if (message == "No social network to start in this build") ++started;
    EXPECT_EQ(started, 1u);
}

// The swipe detector of every scene the game shows hears the game's own
// level manager announce a level change: the tutorial's and the level's.
TEST_F(GameTest, TheSwipeDetectorOfEachSceneListensToTheGamesLevelManager) {
    ASSERT_EQ(game->Start(), "");
    auto* manager = game->Loop().PersistentScene().FindComponent<LevelManager>();
    ASSERT_NE(manager, nullptr);
    for (const char* scene : {"Tutorial", "01-first-drive"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == scene; }, 10));
        game->Step(kFrame);
        auto* swipe = game->ActiveScene().FindComponent<SwipeDetector>();
        ASSERT_NE(swipe, nullptr);
        EXPECT_EQ(swipe->Manager(), manager);
        // Subscribed at its first frame: the unsubscription finds it.
        EXPECT_TRUE(manager->onLevelChanged.Unsubscribe(swipe, &SwipeDetector::HandleChangedLevel));
        manager->onLevelChanged.Subscribe(swipe, &SwipeDetector::HandleChangedLevel);
        if (game->ActiveScene().GetName() == "Tutorial") ASSERT_TRUE(PlaySolution());
    }
}

// The level's shake is started and never kept, so a sustained one would never
// stop: a scene that asks for one is warned of as it loads; the shipped
// scenes ask for none.
TEST_F(GameTest, ASceneAskingForASustainedCameraShakeIsWarnedOfAsItLoads) {
    Testing::TempDirectory content;
    std::filesystem::copy(std::string(KESTREL_SOURCE_DIR) + "/content", content.Path(),
                          std::filesystem::copy_options::recursive);
    const auto tutorial = content.Path() / "scenes" / "tutorial.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(tutorial));
    for (auto& node : scene["nodes"])
        if (node.contains("components"))
            for (auto& component : node["components"])
                if (component["type"] == "ShakeCamera") component["fields"]["shakeType"] = "Sustained";
    std::ofstream(tutorial) << scene.dump();
    for (const std::string root : {std::string(KESTREL_SOURCE_DIR) + "/content", content.Path().string()}) {
        const bool sustained = root == content.Path().string();
        SCOPED_TRACE(sustained ? "sustained" : "shipped");
        game.reset();
        GameSaver::GameSaverBase::ForgetEverything();
        game = std::make_unique<Game>(root);
        Engine::LogCapture log;
        ASSERT_EQ(game->Start(), "");
        ASSERT_TRUE(StepUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
        const auto warnings = log.Messages(Engine::LogLevel::Warning);
        const auto warned = std::count_if(warnings.begin(), warnings.end(), [](const std::string& message) {
            return message == "Camera: a Sustained shake never stops (the shake is not kept, so nothing fades it "
                              "out); use OneShot";
        });
        EXPECT_EQ(warned, sustained ? 1 : 0);
    }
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
