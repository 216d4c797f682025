// What every running game does alike, whatever it plays: the frame-time
// rule of its step and what a front-end may tell it.

#include "game/app/RunningGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/scene/Scene.h"
#include "game/app/LevelPlaylist.h"
#include "game/board/LevelFileReader.h"
#include "game/movement/MovableTile.h"
#include "game/movement/SwipeDetector.h"
#include "support/TempDirectory.h"

namespace Kestrel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content";

// Two vehicles in a lane with a fence across it: red1 stops against the
// fence on the left side of [0, 2]; red2, behind it, against red1.
constexpr const char* kFencedLane = R"({
  "format": 1, "name": "Fenced lane", "rows": 2, "columns": 5, "rampExits": false,
  "fences": [{"cell": [0, 2], "side": "Left"}],
  "exits": [{"cell": [1, 4], "color": "Red", "direction": "Right", "places": 2}],
  "vehicles": [{"id": "red1", "cell": [0, 1], "color": "Red", "facing": "Right"},
               {"id": "red2", "cell": [0, 0], "color": "Red", "facing": "Right"}]
})";

class RunningGameTest : public ::testing::Test {
protected:
    std::unique_ptr<RunningGame> Play(const char* levelText) {
        const auto path = folder / "level.json";
        std::ofstream(path) << levelText;
        auto game = std::make_unique<LevelPlaylist>(kContent, std::vector<LevelFile>{LevelFileReader::Read(path)});
        EXPECT_EQ(game->Start(), "");
        game->Step(kFrame);
        return game;
    }

    Testing::TempDirectory folder;
};

TEST_F(RunningGameTest, AFiveSecondFramePlaysOneBoundOfGameTimeInStepsOfATenthAtMost) {
    std::unique_ptr<RunningGame> game = Play(kFencedLane);
    const double before = game->Now();
    const long long framesBefore = game->Loop().Time().FrameCount();
    game->Step(5);
    EXPECT_NEAR(game->Now() - before, RunningGame::kLongestFrame, 1e-4) << "the rest of the stall is dropped";
    const long long frames = game->Loop().Time().FrameCount() - framesBefore;
    EXPECT_GE(frames, static_cast<long long>(std::ceil(RunningGame::kLongestFrame / RunningGame::kLongestStep)));
    EXPECT_LE(game->Loop().Time().UnscaledDeltaTime(), RunningGame::kLongestStep + 1e-6f);
    // A frame within a step is one step as it is.
    const long long framesAfter = game->Loop().Time().FrameCount();
    game->Step(kFrame);
    EXPECT_EQ(game->Loop().Time().FrameCount(), framesAfter + 1);
}

TEST_F(RunningGameTest, AFrameOfNoTimeOrOfNonsensePlaysNothing) {
    std::unique_ptr<RunningGame> game = Play(kFencedLane);
    for (float seconds : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        const double before = game->Now();
        game->Step(seconds);
        EXPECT_EQ(game->Now(), before) << seconds;
    }
    const double before = game->Now();
    game->Step(std::numeric_limits<float>::infinity());
    EXPECT_NEAR(game->Now() - before, RunningGame::kLongestFrame, 1e-4);
}

// A stalled frame in the middle of a turn leaves the vehicles where a
// smooth one does: against the fence, not through it.
TEST_F(RunningGameTest, AFiveSecondFrameDoesNotMakeAVehiclePassAFence) {
    struct Case {
        const char* name;
        float frame;
    };
    for (const Case& c : {Case{"60 frames a second", kFrame}, Case{"a 5 s frame", 5.0f}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RunningGame> game = Play(kFencedLane);
        game->Swipe(MoveDirection::Right);
        for (int frame = 0; frame < 3; ++frame) game->Step(kFrame);  // the drag is read
        for (int frame = 0; frame < 600 && !(game->TurnsTaken() == 1 && game->IsSettled()); ++frame)
            game->Step(c.frame);
        ASSERT_EQ(game->TurnsTaken(), 1);
        const LevelScene parts = game->SceneParts();
        EXPECT_EQ(parts.vehicles[0]->Position(), (Engine::Vec2i{0, 1})) << "red1 against the fence";
        EXPECT_EQ(parts.vehicles[1]->Position(), (Engine::Vec2i{0, 0})) << "red2 behind red1";
    }
}

TEST_F(RunningGameTest, WhatAFrontEndTellsTheGameReachesItsScreenSwipesAndSound) {
    std::unique_ptr<RunningGame> game = Play(kFencedLane);
    game->SetScreenSize(1000, 2000);
    game->SetSafeArea({0, 100, 1000, 1800});
    const Engine::ScreenInfo& screen = game->Loop().Screen();
    EXPECT_EQ(screen.Width(), 1000);
    EXPECT_EQ(screen.Height(), 2000);
    EXPECT_EQ(screen.SafeArea().y, 100);
    EXPECT_EQ(screen.SafeArea().height, 1800);

    auto* swipe = game->ActiveScene().FindComponent<SwipeDetector>();
    ASSERT_NE(swipe, nullptr);
    EXPECT_NE(swipe->SwipeDetectDistance(), 333) << "the scene's own distance";
    game->SetSwipeDistance(333);
    EXPECT_EQ(swipe->SwipeDetectDistance(), 333);
    // A restart builds the detector anew from the scene's data; the game keeps it told.
    const int scenes = game->ScenesShown();
    ASSERT_TRUE(game->Restart());
    for (int frame = 0; frame < 10; ++frame) game->Step(kFrame);
    ASSERT_NE(game->ScenesShown(), scenes);
    auto* again = game->ActiveScene().FindComponent<SwipeDetector>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SwipeDetectDistance(), 333);

    EXPECT_FALSE(game->IsMuted());
    game->SetMuted(true);
    EXPECT_TRUE(game->IsMuted());
    EXPECT_TRUE(game->Loop().Service<Engine::AudioMixer>().IsMuted());
}

}  // namespace
}  // namespace Kestrel
