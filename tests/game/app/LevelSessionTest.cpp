/*
 * Plays levels through LevelSession and checks when a turn begins and ends, when the level is
 * complete and when it is over. The order is the same throughout: Load a level, Swipe, then Step
 * frame by frame, because a swipe only takes effect as later frames read it. The last two tests
 * hand Load content it cannot build a scene from and look for the reason in the text it returns,
 * which is empty on success.
 */
#include "game/app/LevelSession.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "game/board/LevelFileReader.h"
#include "game/exits/EndGameHandler.h"
#include "game/movement/MovableTile.h"
#include "game/movement/SwipeDetector.h"
#include "game/support/LevelSessionFixture.h"
#include "support/TempDirectory.h"

namespace Kestrel {
namespace {

LevelFile FirstDrive() {
    return LevelFileReader::Read(Testing::LevelSessionFixture::kContent + "/levels/01-first-drive.json");
}

class LevelSessionTest : public Testing::LevelSessionFixture {
protected:
    // Vehicles are counted from 0 in the order red1, red2; at() throws on an index out of range.
    Engine::Vec2i Cell(std::size_t vehicle) const { return session.SceneParts().vehicles.at(vehicle)->Position(); }
};

TEST_F(LevelSessionTest, ASwipeIsATouchDragAlongTheSwipeDetectorsScreenVector) {
    // red2 starts in the middle of the board at [1, 2]; each direction has room.
    struct Case {
        MoveDirection swipe;
        // The cell, as {row, column}, where red2 must stand once the turn is over.
        Engine::Vec2i red2;
    };
    // From [1, 2], Up and Down change the row by one and Right leads to column 3, while Left
    // carries red2 two cells to column 0.
    for (Case c : {Case{MoveDirection::Up, {2, 2}}, Case{MoveDirection::Down, {0, 2}},
                   Case{MoveDirection::Left, {1, 0}}, Case{MoveDirection::Right, {1, 3}}}) {
        // Each direction needs its own session, since a played turn would leave red2 away from its
        // starting cell.
        LevelSession fresh(kContent);
        ASSERT_EQ(fresh.Load(FirstDrive()), "");
        fresh.Step(kFrame);
        fresh.Swipe(c.swipe);
        // Waits for both the end of the turn and the end of the drag, whichever comes later. The
        // bound of 300 frames turns a turn that never ends into a failed check instead of a hang.
        for (int frame = 0; frame < 30 * 10 && (fresh.TurnsEnded() == 0 || !fresh.IsTouchOver()); ++frame)
            fresh.Step(kFrame);
        EXPECT_EQ(fresh.TurnsEnded(), 1) << Engine::EnumName(c.swipe);
        EXPECT_EQ(fresh.SceneParts().vehicles[1]->Position(), c.red2) << Engine::EnumName(c.swipe);
    }
}

TEST_F(LevelSessionTest, ATurnBeginsWhenTheSwipeIsAcceptedAndEndsWhenTheLastVehicleHasArrived) {
    Load(FirstDrive());
    EXPECT_FALSE(session.TurnBeganAt());
    // Both waits below are measured from here: 1 second for the swipe to be read and 60 for the
    // whole turn.
    const double swiped = session.Now();
    session.Swipe(MoveDirection::Up);
    while (session.TurnsTaken() == 0 && session.Now() - swiped < 1) session.Step(kFrame);
    ASSERT_EQ(session.TurnsTaken(), 1);
    EXPECT_TRUE(session.IsTurnRunning());
    EXPECT_DOUBLE_EQ(*session.TurnBeganAt(), session.Now());  // told in the frame the swipe was read
    EXPECT_FALSE(session.TurnEndedAt());
    EXPECT_EQ(session.StillTravelling(), (std::vector<std::string>{"red1", "red2"}));

    while (session.IsTurnRunning() && session.Now() - swiped < 60) session.Step(kFrame);
    ASSERT_EQ(session.TurnsEnded(), 1);
    EXPECT_DOUBLE_EQ(*session.TurnEndedAt(), session.Now());
    // Two rows up at the level's travel time per cell, after the vehicles' turning wait.
    EXPECT_GT(*session.TurnEndedAt() - *session.TurnBeganAt(), 2 * FirstDrive().tuning.travelTime.value_or(1.0f));
    EXPECT_TRUE(session.StillTravelling().empty());
    EXPECT_EQ(Cell(0), (Engine::Vec2i{2, 0}));
    EXPECT_EQ(Cell(1), (Engine::Vec2i{2, 2}));
    EXPECT_FALSE(session.IsLevelComplete());
}

TEST_F(LevelSessionTest, TheLevelIsOverOnlyAfterItsEndOfLevelWait) {
    Load(FirstDrive());
    PlayTurn(MoveDirection::Up);
    // The end of the wait is counted from completion, so there is no such time while vehicles are
    // left on the board.
    EXPECT_FALSE(session.EndWaitOverAt());
    PlayTurn(MoveDirection::Right);
    ASSERT_TRUE(session.IsLevelComplete());
    // The last vehicle leaves the board as the turn ends.
    EXPECT_DOUBLE_EQ(*session.CompletedAt(), *session.TurnEndedAt());
    // With completion at 8 seconds and a wait of 1.5, for example, the level would be over at 9.5.
    EXPECT_DOUBLE_EQ(*session.EndWaitOverAt(), *session.CompletedAt() + session.SceneParts().endGame->waitSeconds);
    EXPECT_FALSE(session.IsOver());
    while (session.Now() < *session.EndWaitOverAt()) {
        // Looked at before each step, so the step that reaches the end of the wait is the first
        // after which the level may be over.
        EXPECT_FALSE(session.IsOver());
        session.Step(kFrame);
    }
    EXPECT_TRUE(session.IsOver());
}

TEST_F(LevelSessionTest, SwipesAfterTheEndOfTheLevelStartNoTurn) {
    Load(FirstDrive());
    PlayTurn(MoveDirection::Up);
    PlayTurn(MoveDirection::Right);
    ASSERT_TRUE(session.IsLevelComplete());
    session.Swipe(MoveDirection::Left);
    // Thirty frames leave time for the swipe to be read, so an unchanged count means it was
    // refused and not merely still waiting.
    for (int frame = 0; frame < 30; ++frame) session.Step(kFrame);
    EXPECT_EQ(session.TurnsTaken(), 2);
    EXPECT_FALSE(session.IsTurnRunning());
}

TEST_F(LevelSessionTest, ALevelTheBaseSceneCannotBuildIsRefusedWithTheReason) {
    LevelSession missing("/nonexistent-content");
    const std::string failure = missing.Load(FirstDrive());
    EXPECT_NE(failure.find("no base scene"), std::string::npos) << failure;
}

// A scene that cannot be built (here: its fences have no template) is
// refused with the engine log's reasons, so a designer learns what to mend.
TEST_F(LevelSessionTest, ALevelSceneThatCannotBeBuiltIsRefusedWithTheLogsReasons) {
    Testing::TempDirectory content;
    std::filesystem::copy(kContent, content.Path(), std::filesystem::copy_options::recursive);
    // Only the copy loses its fence template. The level file itself still reads well, so the
    // failure comes from building the scene.
    std::filesystem::remove(content.Path() / "templates" / "level" / "fence.json");
    Engine::LogCapture log;
    LevelSession fenced(content.Path().string());
    const std::string failure =
        fenced.Load(LevelFileReader::Read(content.Path() / "levels" / "02-straight-out.json"));
    // rfind with position 0 can match only at the very start, which makes this a test of the
    // prefix.
    EXPECT_EQ(failure.rfind("the level scene could not be built: ", 0), 0u) << failure;
    EXPECT_NE(failure.find("templates/level/fence.json"), std::string::npos) << failure;
}

}  // namespace
}  // namespace Kestrel
