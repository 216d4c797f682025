/*
 * Plays the first level through a session by swipes and fixed time steps, and reads the results
 * from its pictures. SetUp starts the session, each test steps it once before its first look or
 * swipe, and PlayTurn then runs a turn to its end. The last test follows the level past its
 * completion to the point where the session is over.
 */
#include "frontends/common/LevelSession.h"

#include <gtest/gtest.h>

#include "game/board/LevelFileReader.h"

namespace Kestrel::Frontends {
namespace {

constexpr float kFrame = 1.0f / 30;

class LevelSessionTest : public ::testing::Test {
protected:
    LevelSessionTest()
        : session(std::string(KESTREL_SOURCE_DIR) + "/content",
                  LevelFileReader::Read(std::string(KESTREL_SOURCE_DIR) + "/content/levels/01-first-drive.json")) {}

    // Started here and not in the constructor, because a fatal assertion needs a function that
    // returns void. When it fails here, the test body is not run.
    void SetUp() override { ASSERT_EQ(session.Start(), ""); }

    // Steps until the turn a swipe started is over (or a minute of play).
    void PlayTurn(MoveDirection direction) {
        session.Swipe(direction);
        for (int frame = 0; frame < 30 * 60; ++frame) {
            session.Step(kFrame);
            // The first five steps are not judged: a swipe is a drag that takes time to become a
            // turn, and until then no turn is running, which would look like the end of one.
            if (frame > 4 && !session.Picture()->turnRunning) return;
        }
        // This ends only the helper; the test that called it goes on.
        FAIL() << "the turn never ended";
    }

    const BoardPicture::Vehicle& Vehicle(const BoardPicture& picture, const std::string& id) {
        for (const auto& vehicle : picture.vehicles)
            if (vehicle.id == id) return vehicle;
        throw std::runtime_error("no vehicle " + id);
    }

    LevelSession session;
};

TEST_F(LevelSessionTest, ThePictureShowsTheBoardAsTheLevelFileDescribesIt) {
    session.Step(kFrame);
    const std::optional<BoardPicture> picture = session.Picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->levelName, "First drive");
    EXPECT_EQ(picture->rows, 3);
    EXPECT_EQ(picture->columns, 4);
    ASSERT_EQ(picture->exits.size(), 1u);
    EXPECT_EQ(picture->exits[0].row, 2);
    EXPECT_EQ(picture->exits[0].column, 3);
    EXPECT_EQ(picture->exits[0].direction, MoveDirection::Right);
    EXPECT_EQ(picture->exits[0].vehiclesExpected, 2);
    EXPECT_EQ(picture->exits[0].vehiclesTaken, 0);
    EXPECT_EQ(picture->exits[0].truckPlaces, 3);
    ASSERT_EQ(picture->vehicles.size(), 2u);
    const auto& red2 = Vehicle(*picture, "red2");
    EXPECT_FLOAT_EQ(red2.row, 1);
    EXPECT_FLOAT_EQ(red2.column, 2);
    EXPECT_EQ(red2.facing, MoveDirection::Up);
    EXPECT_TRUE(red2.onBoard);
}

TEST_F(LevelSessionTest, ASwipeIsATouchDragThatTheGameTurnsIntoATurn) {
    session.Step(kFrame);
    PlayTurn(MoveDirection::Up);
    EXPECT_EQ(session.Turns(), 1);
    const BoardPicture picture = *session.Picture();
    EXPECT_FLOAT_EQ(Vehicle(picture, "red1").row, 2);
    EXPECT_FLOAT_EQ(Vehicle(picture, "red2").row, 2);
    EXPECT_FALSE(session.IsComplete());
}

TEST_F(LevelSessionTest, TheLevelIsOverOnlyAfterItsEndOfLevelWait) {
    session.Step(kFrame);
    PlayTurn(MoveDirection::Up);
    PlayTurn(MoveDirection::Right);
    for (int frame = 0; frame < 30 * 10 && !session.IsComplete(); ++frame) session.Step(kFrame);
    ASSERT_TRUE(session.IsComplete());
    EXPECT_FALSE(session.IsOver());
    const BoardPicture picture = *session.Picture();
    EXPECT_TRUE(picture.complete);
    EXPECT_EQ(picture.exits[0].vehiclesTaken, 2);
    // The wait has to end within 30 steps, which is one second of play.
    for (int frame = 0; frame < 30 && !session.IsOver(); ++frame) session.Step(kFrame);
    EXPECT_TRUE(session.IsOver());
}

}  // namespace
}  // namespace Kestrel::Frontends
