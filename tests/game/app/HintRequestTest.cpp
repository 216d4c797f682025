// A hint the player asks for in the whole game, with swipes fed in as the
// front-ends' drags are (the request is told nothing of them): it is for the
// board at rest, and goes with the next turn, a restart or another level.

#include "game/app/HintRequest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/platform/DataDirectory.h"
#include "engine/scene/Scene.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/app/Game.h"
#include "support/TempDirectory.h"

namespace Kestrel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class HintRequestTest : public ::testing::Test {
protected:
    HintRequestTest() {
        Engine::DataDirectory::SetProgramChoice(data.Path());
        game = std::make_unique<Game>(std::string(KESTREL_SOURCE_DIR) + "/content");
    }
    ~HintRequestTest() override {
        game.reset();
        GameSaver::GameSaverBase::ForgetEverything();
        GameSaver::SavePlatform::UseProgramDefaults();
        Engine::DataDirectory::SetProgramChoice(std::nullopt);
    }

    // One frame of a front-end: the game's step, then the request's.
    void Frame() {
        game->Step(kFrame);
        hint.Step(*game);
        shown.push_back(hint.Text().value_or(""));
    }
    // Frames until the condition holds, for at most `seconds` of game time.
    template <class Condition>
    bool PlayUntil(Condition condition, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    bool Shows(const std::string& text) const { return hint.Text() == std::optional<std::string>(text); }
    bool EverShown(const std::string& text) const {
        for (const std::string& seen : shown)
            if (seen == text) return true;
        return false;
    }
    // The tutorial's board, at rest: Left, Down, then Right empties it.
    void OpenTutorial() {
        ASSERT_EQ(game->Start(), "");
        ASSERT_TRUE(PlayUntil([&] { return game->ActiveScene().GetName() == "Tutorial"; }, 2));
        Frame();
    }
    bool AtRest() { return game->IsTouchOver() && !game->IsTurnRunning(); }
    void PlayTurns(std::initializer_list<MoveDirection> swipes) {
        for (MoveDirection swipe : swipes) {
            game->Swipe(swipe);
            ASSERT_TRUE(PlayUntil([&] { return game->IsTurnRunning(); }));
            ASSERT_TRUE(PlayUntil([&] { return AtRest(); }));
        }
    }
    // The first level's board, at rest: Up, then Right, empties it.
    void OpenFirstLevel() {
        OpenTutorial();
        PlayTurns({MoveDirection::Left, MoveDirection::Down, MoveDirection::Right});
        ASSERT_TRUE(PlayUntil([&] { return game->ActiveScene().GetName() == "01-first-drive"; }));
        PlayUntil([] { return false; }, 1);
    }

    Testing::TempDirectory data;
    std::unique_ptr<Game> game;
    HintRequest hint;
    std::vector<std::string> shown;  // the text after each frame
};

TEST_F(HintRequestTest, AHintAskedForDuringATurnIsForTheBoardTheTurnLeaves) {
    struct Case {
        const char* name;
        bool askInTheSwipesFrame;
    };
    for (const Case& c : {Case{"asked in the frame of the swipe", true}, Case{"asked while sliding", false}}) {
        SCOPED_TRACE(c.name);
        game = std::make_unique<Game>(std::string(KESTREL_SOURCE_DIR) + "/content");
        shown.clear();
        OpenTutorial();
        game->Swipe(MoveDirection::Left);
        if (!c.askInTheSwipesFrame) {
            ASSERT_TRUE(PlayUntil([&] { return game->IsTurnRunning(); }));
        }
        hint.Ask(*game);
        EXPECT_TRUE(Shows(HintRequest::kLooking));
        EXPECT_TRUE(PlayUntil([&] { return Shows("Hint: swipe Down, 2 to go"); })) << hint.Text().value_or("none");
        EXPECT_FALSE(EverShown("Hint: swipe Left, 3 to go")) << "a hint for the board the turn left";
        GameSaver::GameSaverBase::ForgetEverything();
    }
}

TEST_F(HintRequestTest, AHintShownGoesWithTheNextTurnThoughNobodySaidASwipeWasMade) {
    OpenTutorial();
    hint.Ask(*game);
    ASSERT_TRUE(PlayUntil([&] { return Shows("Hint: swipe Left, 3 to go"); })) << hint.Text().value_or("none");
    game->Swipe(MoveDirection::Right);  // a drag the front-end passed on to the game
    ASSERT_TRUE(PlayUntil([&] { return game->IsTurnRunning() || !hint.Text(); }));
    EXPECT_EQ(hint.Text(), std::nullopt);
    ASSERT_TRUE(PlayUntil([&] { return AtRest(); }));
    EXPECT_EQ(hint.Text(), std::nullopt) << "nothing was asked for the new board";
}

TEST_F(HintRequestTest, ARestartTakesTheHintAway) {
    OpenFirstLevel();
    struct Case {
        const char* name;
        bool waiting;  // asked for in the frame of the tap, or already shown
    };
    for (const Case& c : {Case{"asked for", true}, Case{"shown", false}}) {
        SCOPED_TRACE(c.name);
        hint.Ask(*game);
        if (!c.waiting) {
            ASSERT_TRUE(PlayUntil([&] { return Shows("Hint: swipe Up, 2 to go"); }));
        }
        const int scenes = game->ScenesShown();
        ASSERT_TRUE(game->Tap(Game::kRestartButton));
        ASSERT_TRUE(PlayUntil([&] { return game->ScenesShown() != scenes; }, 3)) << "the level loads anew";
        EXPECT_EQ(game->ActiveScene().GetName(), "01-first-drive");
        EXPECT_EQ(hint.Text(), std::nullopt);
        PlayUntil([] { return false; }, 1);
        EXPECT_EQ(hint.Text(), std::nullopt) << "nothing was asked for the new board";
    }
}

TEST_F(HintRequestTest, AFinishedLevelGetsNoHint) {
    OpenFirstLevel();
    PlayTurns({MoveDirection::Up, MoveDirection::Right});
    ASSERT_TRUE(PlayUntil([&] { return game->IsLevelComplete(); }));
    hint.Ask(*game);
    EXPECT_EQ(hint.Text(), std::nullopt);
}

}  // namespace
}  // namespace Kestrel
