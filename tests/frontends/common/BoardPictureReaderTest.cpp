/*
 * Checks that the picture handed to a frontend agrees with the level being played. Each test loads
 * a level into the fixture's session, may swipe through some turns, then reads the active scene
 * afresh and compares rows, columns, exits and vehicles. A picture is a snapshot held by value, so
 * one taken before a turn can be compared with one taken after it.
 */
#include "frontends/common/BoardPictureReader.h"

#include <gtest/gtest.h>

#include "game/board/LevelFileReader.h"
#include "game/support/LevelSessionFixture.h"

namespace Kestrel::Frontends {
namespace {

// Plays swipes on a session and reads its pictures.
class BoardPictureReaderTest : public Testing::LevelSessionFixture {
protected:
    BoardPicture Picture() {
        std::optional<BoardPicture> picture = reader.Read(session.ActiveScene());
        // Throws because gtest's fatal assertions need a function returning void; the exception
        // fails the test just the same.
        if (!picture) throw std::runtime_error("no board in the scene");
        return *picture;
    }

    // The result refers into the picture passed in, so keep it only while that picture lives.
    static const BoardPicture::Vehicle& Vehicle(const BoardPicture& picture, const std::string& id) {
        for (const auto& vehicle : picture.vehicles)
            if (vehicle.id == id) return vehicle;
        throw std::runtime_error("no vehicle " + id);
    }

    BoardPictureReader reader;
};

TEST_F(BoardPictureReaderTest, ThePictureShowsTheBoardAsTheLevelFileDescribesIt) {
    Load(LevelFileReader::Read(kContent + "/levels/01-first-drive.json"));
    const BoardPicture picture = Picture();
    EXPECT_EQ(picture.rows, 3);
    EXPECT_EQ(picture.columns, 4);
    ASSERT_EQ(picture.exits.size(), 1u);
    EXPECT_EQ(picture.exits[0].row, 2);
    EXPECT_EQ(picture.exits[0].column, 3);
    EXPECT_EQ(picture.exits[0].direction, MoveDirection::Right);
    EXPECT_EQ(picture.exits[0].vehiclesExpected, 2);
    EXPECT_EQ(picture.exits[0].vehiclesTaken, 0);
    EXPECT_EQ(picture.exits[0].truckPlaces, 3);
    ASSERT_EQ(picture.vehicles.size(), 2u);
    const auto& red2 = Vehicle(picture, "red2");
    EXPECT_FLOAT_EQ(red2.row, 1);
    EXPECT_FLOAT_EQ(red2.column, 2);
    EXPECT_EQ(red2.facing, MoveDirection::Up);
    EXPECT_TRUE(red2.onBoard);
}

TEST_F(BoardPictureReaderTest, VehiclesAreDrawnWhereTheTurnLeftThem) {
    Load(LevelFileReader::Read(kContent + "/levels/01-first-drive.json"));
    // Must be a copy: the temporary picture is gone at the end of this statement, and a reference
    // into it would dangle.
    const BoardPicture::Vehicle before = Vehicle(Picture(), "red1");
    PlayTurn(MoveDirection::Up);
    const BoardPicture picture = Picture();
    EXPECT_FLOAT_EQ(Vehicle(picture, "red1").row, 2);
    // Up takes red2 from row 1 to row 2, the top one of three. It stays on the board there, as the
    // exit is at column 3 and faces right.
    EXPECT_FLOAT_EQ(Vehicle(picture, "red2").row, 2);
    EXPECT_TRUE(Vehicle(picture, "red2").onBoard);
    // Its place in the world moved with it: a cell is a unit, rows along z, columns along x.
    const BoardPicture::Vehicle& red1 = Vehicle(picture, "red1");
    const BoardPicture::Vehicle& red2 = Vehicle(picture, "red2");
    EXPECT_NEAR(red1.world.z - before.world.z, red1.row - before.row, 1e-4f);
    EXPECT_NEAR(red1.world.x, before.world.x, 1e-4f);
    EXPECT_NEAR(red2.world.x - red1.world.x, red2.column - red1.column, 1e-4f);
    EXPECT_NEAR(red2.world.z, red1.world.z, 1e-4f);
}

TEST_F(BoardPictureReaderTest, EachExitCountsWhatItTookItself) {
    // Two red exits on the right edge: the top row holds two reds, the bottom
    // row one. One swipe right sends each row out through its own exit.
    LevelFile level;
    level.name = "Two red exits";
    level.rows = 3;
    level.columns = 4;
    level.exits = {{{2, 3}, ColorType::Red, MoveDirection::Right, 3}, {{0, 3}, ColorType::Red, MoveDirection::Right, 3}};
    level.vehicles = {{"top1", {2, 0}, ColorType::Red, MoveDirection::Right},
                      {"top2", {2, 1}, ColorType::Red, MoveDirection::Right},
                      {"bottom", {0, 0}, ColorType::Red, MoveDirection::Right}};
    Load(level);
    // Naming the member directly keeps the whole temporary picture alive for the loop.
    for (const BoardPicture::Exit& exit : Picture().exits) {
        EXPECT_EQ(exit.vehiclesTaken, 0);
        EXPECT_EQ(exit.vehiclesExpected, 3);  // every red of the level, as its truck was told
    }
    // The cap of three turns makes a stuck level fail the assertion below instead of looping
    // forever.
    for (int turn = 0; turn < 3 && !session.IsLevelComplete(); ++turn) PlayTurn(MoveDirection::Right);
    ASSERT_TRUE(session.IsLevelComplete());
    const BoardPicture picture = Picture();
    ASSERT_EQ(picture.exits.size(), 2u);
    // Exits are told apart by row, not by their order in the picture: 2 taken at the top and 1 at
    // the bottom make up the 3 reds.
    for (const BoardPicture::Exit& exit : picture.exits)
        EXPECT_EQ(exit.vehiclesTaken, exit.row == 2 ? 2 : 1) << "exit in row " << exit.row;
}

}  // namespace
}  // namespace Kestrel::Frontends
