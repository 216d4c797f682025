/*
 * Checks the two passes that settle tiles on a board's grid. One centres ground and vehicles and
 * keeps a list of them; the other moves the ground, sorts its fences, and leaves vehicles and the
 * list alone. The tilemap has to be set before either runs.
 */
#include "game/board/GridMaker.h"

#include <gtest/gtest.h>

#include "game/board/support/TestBoard.h"

namespace Kestrel {
namespace {

using Engine::Vec3;

// The ground at x 0.9, z 0.2 lies in cell (0, 0) and goes to 0.5, 0.5. A vehicle size of 2 along x
// shifts its model by 0.5, while sizes of 1 give no shift.
TEST(GridMakerTest, AlignObjectsSnapsEveryTileToItsCellCentreAndKeepsThem) {
    Testing::TestBoard board;
    EnvironmentTile& ground = board.GroundTile({0, 0});
    ground.GetNode().SetPosition({0.9f, 0, 0.2f});
    MovableTile& car = board.Vehicle("car", {0, 0});
    car.GetNode().SetPosition({2.1f, 0.4f, 3.7f});
    Engine::SceneNode* model = car.GetNode().CreateChild("Model");
    car.SetModel(model);
    car.SetSize({2, 1, 1});
    GridMaker* maker = board.gridNode->AddComponent<GridMaker>();
    maker->SetTilemap(board.grid);

    maker->AlignObjects();
    EXPECT_EQ(ground.GetNode().GetPosition(), Vec3(0.5f, 0, 0.5f));
    EXPECT_EQ(car.GetNode().GetPosition(), Vec3(2.5f, 0.4f, 3.5f));  // keeps its height
    EXPECT_EQ(model->GetLocalPosition(), Vec3(0.5f, 0, 0));
    ASSERT_EQ(maker->TileObjects().size(), 2u);
    EXPECT_EQ(maker->TileObjects()[0].Get(), &ground);
    EXPECT_EQ(maker->TileObjects()[1].Get(), &car);
}

TEST(GridMakerTest, AlignEnvironmentLeavesVehiclesAndClassifiesFences) {
    Testing::TestBoard board;
    EnvironmentTile& ground = board.GroundTile({1, 1});
    board.Fence({1, 1}, Wall::Down);
    MovableTile& car = board.Vehicle("car", {0, 0});
    car.GetNode().SetPosition({0.2f, 0, 0.2f});
    GridMaker* maker = board.gridNode->AddComponent<GridMaker>();
    maker->SetTilemap(board.grid);

    maker->AlignEnvironment();
    EXPECT_EQ(ground.Walls(), static_cast<int>(Wall::Down));
    EXPECT_EQ(car.GetNode().GetPosition(), Vec3(0.2f, 0, 0.2f));
    EXPECT_TRUE(maker->TileObjects().empty());
}

TEST(GridMakerTest, TilesLandOnTheCentreOfTheirCellForAnyCellSizeAndGridPlace) {
    Testing::TestBoard board;
    board.grid->SetCellSize({2, 0.5f, 1});
    EnvironmentTile& ground = board.GroundTile({0, 0});
    ground.GetNode().SetPosition({2.5f, 0, 0.6f});  // grid cell (1, 1): x in [2, 4), z in [0.5, 1)
    GridMaker* maker = board.gridNode->AddComponent<GridMaker>();
    maker->SetTilemap(board.grid);
    maker->AlignEnvironment();
    EXPECT_EQ(ground.GetNode().GetPosition(), Vec3(3, 0, 0.75f));

    // The grid's place comes off before the cell is found and is added again after: 12.5 - 10 is
    // the same 2.5 as before, so x ends at 10 + 3 = 13.
    board.gridNode->SetPosition({10, 0, 20});
    ground.GetNode().SetPosition({12.5f, 0, 20.6f});
    maker->AlignEnvironment();
    EXPECT_EQ(ground.GetNode().GetPosition(), Vec3(13, 0, 20.75f));
}

}  // namespace
}  // namespace Kestrel
