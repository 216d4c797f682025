/*
 * Steps single vehicle moves by hand and checks the position answered at each step. A
 * MoveableObjectData record takes a start and a target cell, SetTileMover works out their world
 * positions through the converter, and repeated Move calls answer where the vehicle should be
 * until IsOver turns true. The fixture supplies the ground tiles those positions come from and one
 * vehicle. The cases cover how time is sampled, moves of no length, a vehicle destroyed on the way
 * and cells without ground.
 */
#include "game/movement/TileMover.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/board/CellArray.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/PositionConverter.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveableObjectData.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::FloatCurve;
using Engine::Vec2i;
using Engine::Vec3;

// A board of one row of ground tiles at world (column + 0.5, 0, 0.5);
// holes where asked.
class TileMoverTest : public ::testing::Test {
protected:
    // The converter is built over cells that are filled only in the body below, so cells must be
    // declared before it. Both are destroyed before test, whose scene holds the tile nodes.
    TileMoverTest() : cells(1, 5), converter(cells) {
        for (int column = 0; column < 5; ++column) {
            if (column == kHole) continue;
            Engine::SceneNode* node = test.Scene().CreateNode("Ground" + std::to_string(column));
            node->SetPosition({column + 0.5f, 0, 0.5f});
            cells.At(0, column) = Cell(node->AddComponent<EnvironmentTile>());
        }
        Engine::SceneNode* node = test.Scene().CreateNode("red1");
        node->SetPosition({1.5f, 0.25f, 0.5f});
        vehicle = node->AddComponent<MovableTile>();
    }

    static constexpr int kHole = 4;

    Testing::TestLoop test;
    CellArray cells;
    PositionConverter converter;
    MovableTile* vehicle = nullptr;
};

TEST_F(TileMoverTest, FollowsTheCurveFromTheTimeUsedBeforeEachStep) {
    MoveableObjectData record({0, 1}, {0, 3}, vehicle);
    TileMover& mover = record.SetTileMover(converter, 1).SetSpeedCoefficients(FloatCurve::LinearZeroToOne());
    EXPECT_EQ(record.StartWorld, (Vec3{1.5f, 0, 0.5f}));
    EXPECT_EQ(record.EndWorld, (Vec3{3.5f, 0, 0.5f}));
    EXPECT_FLOAT_EQ(record.TravelTime(), 2);

    std::vector<Vec3> steps;
    for (int i = 0; i < 4; ++i) steps.push_back(record.Move(0.5f));
    // A step samples the curve at the time already used and then adds its own: 0, 0.5 and 1 of 2
    // seconds give x = 1.5, 2.0 and 2.5. The fourth step brings the time to 2, so it answers the
    // end, 3.5, and not the sample at 1.5 seconds, which is 3.0.
    EXPECT_EQ(steps, (std::vector<Vec3>{{1.5f, 0, 0.5f}, {2.0f, 0, 0.5f}, {2.5f, 0, 0.5f}, {3.5f, 0, 0.5f}}));
    EXPECT_TRUE(mover.IsOver());
    EXPECT_TRUE(record.IsOver());
    // Over is over: further steps answer the last position computed.
    EXPECT_EQ(record.Move(0.5f), (Vec3{3.0f, 0, 0.5f}));
}

TEST_F(TileMoverTest, TheCurveShapesTheDistanceNotTheDuration) {
    MoveableObjectData record({0, 1}, {0, 3}, vehicle);
    // This curve stops at 0.5, so half the time gives 0.25 and x = 1.5 + 2 * 0.25 = 2.0. The last
    // step still lands on 3.5, because a finishing step answers the end position and not the
    // curve's last value.
    record.SetTileMover(converter, 0.5f).SetSpeedCoefficients(FloatCurve::Linear(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(record.TravelTime(), 1);
    record.Move(0.25f);
    record.Move(0.25f);
    EXPECT_EQ(record.Move(0.25f), (Vec3{2.0f, 0, 0.5f}));  // half the time, a quarter of the way
    EXPECT_FALSE(record.IsOver());
    EXPECT_EQ(record.Move(0.25f), (Vec3{3.5f, 0, 0.5f}));
    EXPECT_TRUE(record.IsOver());
}

TEST_F(TileMoverTest, AZeroLengthMoveIsOverAtItsFirstStep) {
    int finished = 0;
    MoveableObjectData record({0, 1}, {0, 1}, vehicle);
    TileMover& mover = record.SetTileMover(converter, 1);
    mover.onFinishedMoving.Subscribe([&] { ++finished; });
    EXPECT_EQ(record.TravelTime(), 0);
    EXPECT_EQ(record.Move(1.0f / 60), (Vec3{1.5f, 0, 0.5f}));
    EXPECT_TRUE(record.IsOver());
    // A step after the end must not raise onFinishedMoving again, so the count stays at 1.
    record.Move(1.0f / 60);
    EXPECT_EQ(finished, 1);
}

TEST_F(TileMoverTest, SetSpeedCoefficientsAnswersTheSameMover) {
    MoveableObjectData record({0, 1}, {0, 2}, vehicle);
    TileMover& mover = record.SetTileMover(converter, 1);
    EXPECT_EQ(&mover.SetSpeedCoefficients(FloatCurve::LinearZeroToOne()), &mover);
    EXPECT_EQ(record.GetTileMover(), &mover);
}

TEST_F(TileMoverTest, AVehicleDestroyedOnTheWayEndsItsMoveAtTheTarget) {
    MoveableObjectData record({0, 1}, {0, 3}, vehicle);
    record.SetTileMover(converter, 1).SetSpeedCoefficients(FloatCurve::LinearZeroToOne());
    record.Move(0.5f);
    test.Loop().Destroy(&vehicle->GetNode());
    EXPECT_EQ(record.Move(0.5f), (Vec3{3.5f, 0, 0.5f}));
    EXPECT_TRUE(record.IsOver());
}

TEST_F(TileMoverTest, AMoverWithoutItsCellsLogsAndIsFinishedAtItsFirstStepWherever) {
    // The capture has to stand before SetTileMover runs, since the error is expected as soon as
    // that call returns.
    Engine::LogCapture log;
    int finished = 0;
    MoveableObjectData record({0, 1}, {0, kHole}, vehicle);
    TileMover& mover = record.SetTileMover(converter, 1);
    mover.onFinishedMoving.Subscribe([&] { ++finished; });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "endPosition not calculated for red1"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "currentPosition not calculated for red1"));
    EXPECT_FALSE(mover.IsInited());

    // Without the fix the record never reports over and the turn never ends.
    EXPECT_EQ(record.Move(0.5f), (Vec3{1.5f, 0, 0.5f}));
    EXPECT_TRUE(record.IsOver());
    EXPECT_EQ(finished, 1);
}

TEST_F(TileMoverTest, AStartOffTheBoardIsLoggedToo) {
    Engine::LogCapture log;
    MoveableObjectData record({0, kHole}, {0, 2}, vehicle);
    record.SetTileMover(converter, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "currentPosition not calculated for red1"));
    record.Move(0.1f);
    EXPECT_TRUE(record.IsOver());
}

}  // namespace
}  // namespace Kestrel
