/*
 * Lays out small level scenes with TestBoard, lets MapBuilder turn them into a board, and checks
 * the resulting cells, vehicle and exit lists, display copy and logged errors. A test places its
 * tiles, vehicles and exits first and then calls Build(), because the board is made from what the
 * scene holds at that moment; later changes need another MakeArray(). Positions are written {row,
 * column}, with the row taken from world z and the column from world x. The last two tests check
 * TilePositionPair and Cell without building a board.
 */
#include "game/board/MapBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "game/board/support/TestBoard.h"

namespace Kestrel {
namespace {

using Engine::LogLevel;
using Engine::Vec2i;
using Engine::Vec3;

// The log member is declared after board, so it is created once the bare scene stands and is
// destroyed before that scene is torn down.
class MapBuilderTest : public ::testing::Test {
protected:
    Testing::TestBoard board;
    Engine::LogCapture log;
};

TEST_F(MapBuilderTest, FourTilesMakeATwoByTwoBoardWithRowsFromZ) {
    board.Ground(2, 2);
    MapBuilder& map = board.Build();
    ASSERT_EQ(map.RowCount(), 2);
    ASSERT_EQ(map.ColumnCount(), 2);
    // Column 1 of row 0 lies at x 1.5, z 0.5. Swapping the axes would still give a 2 x 2 board, so
    // only the two off-diagonal cells can show the mistake.
    EXPECT_EQ(map.Cells().At(0, 1).Tile.Get(), &board.TileAt({0, 1}));
    EXPECT_EQ(board.TileAt({0, 1}).GetNode().GetPosition(), Vec3(1.5f, 0, 0.5f));
    EXPECT_EQ(map.Cells().At(1, 0).Tile.Get(), &board.TileAt({1, 0}));
    EXPECT_EQ(board.TileAt({1, 0}).GetNode().GetPosition(), Vec3(0.5f, 0, 1.5f));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MapBuilderTest, GapInsideTheExtentsIsAHole) {
    board.Ground(2, 3);
    // The tile at (0, 2) stays and keeps the board three columns wide. It must also stay in column
    // 2 and not move up into the gap.
    board.Hole({0, 1});
    MapBuilder& map = board.Build();
    EXPECT_EQ(map.ColumnCount(), 3);
    EXPECT_FALSE(map.Cells().At(0, 1).Tile.IsAlive());
    EXPECT_TRUE(map.Cells().At(0, 2).Tile.IsAlive());
    EXPECT_TRUE(map.Cells().At(1, 1).Tile.IsAlive());
}

TEST_F(MapBuilderTest, TileOutsideTheGroundParentWidensTheBoardButFillsNoCell) {
    board.Ground(2, 2);
    // The stray tile hangs under the grid node, beside the ground parent. The extents count it,
    // giving column 2, but cells are filled from the ground parent's children alone.
    EnvironmentTile& stray = board.GroundTile({0, 2}, board.gridNode);
    MapBuilder& map = board.Build();
    ASSERT_EQ(map.ColumnCount(), 3);
    EXPECT_FALSE(map.Cells().At(0, 2).Tile.IsAlive());
    EXPECT_NE(map.Cells().At(0, 2).Tile.Get(), &stray);
}

TEST_F(MapBuilderTest, GroundTilesAreSnappedToTheGridAndSortedAmongSiblings) {
    // Created in the order (1, 0), (0, 1), (0, 0), so the sorted sibling order checked below can't
    // come from creation order.
    board.GroundTile({1, 0});
    board.GroundTile({0, 1});
    EnvironmentTile& off = board.GroundTile({0, 0});
    off.GetNode().SetPosition({0.8f, 0.3f, 0.1f});  // inside cell (0, 0), off its centre
    MapBuilder& map = board.Build();

    // Snapping moves x from 0.8 and z from 0.1 to the cell centre 0.5, while the height 0.3 is
    // kept.
    EXPECT_EQ(off.GetNode().GetPosition(), Vec3(0.5f, 0.3f, 0.5f));
    EXPECT_EQ(map.Cells().At(0, 0).Tile.Get(), &off);
    std::vector<std::string> order;
    for (std::size_t i = 0; i < board.ground->GetChildCount(); ++i) order.push_back(board.ground->GetChild(i)->GetName());
    // Sorted by row first, then by column.
    EXPECT_EQ(order, (std::vector<std::string>{"Ground 0,0", "Ground 0,1", "Ground 1,0"}));
}

TEST_F(MapBuilderTest, FencesAreClassifiedDuringTheBuild) {
    board.Ground(1, 2);
    board.Fence({0, 1}, Wall::Left);
    board.Fence({0, 1}, Wall::Up);
    MapBuilder& map = board.Build();
    // Walls() is a bit mask, so the two fences on one tile add up to 12 and neither replaces the
    // other.
    EXPECT_EQ(map.Cells().At(0, 1).Tile->Walls(), 4 | 8);
}

// A second ground tile on a filled position stops the assignment there: it
// and every tile after it in board order are left out.
TEST_F(MapBuilderTest, SecondTileOnAPositionLeavesTheRestOfTheBoardAsHoles) {
    board.Ground(2, 2);
    // In board order the tiles are now (0, 0), (0, 1), (0, 1), (1, 0), (1, 1). The third finds its
    // cell filled, so row 1 gets nothing although its tiles exist.
    board.GroundTile({0, 1});
    MapBuilder& map = board.Build();
    EXPECT_TRUE(map.Cells().At(0, 0).Tile.IsAlive());
    EXPECT_TRUE(map.Cells().At(0, 1).Tile.IsAlive());
    EXPECT_FALSE(map.Cells().At(1, 0).Tile.IsAlive());
    EXPECT_FALSE(map.Cells().At(1, 1).Tile.IsAlive());
}

TEST_F(MapBuilderTest, WithoutTheGroundParentEveryPositionIsAHole) {
    board.Ground(2, 2);
    board.gridMaker = nullptr;
    MapBuilder& map = board.Build();
    // The first build had a ground parent, so MakeArray() must also clear cells that were filled
    // before. The size stays 2 x 2 because the extents don't depend on the ground parent.
    map.SetGroundParent(nullptr);
    map.MakeArray();
    ASSERT_EQ(map.RowCount(), 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) EXPECT_FALSE(map.Cells().At(row, column).Tile.IsAlive());
}

TEST_F(MapBuilderTest, VehiclesGetTheirPositionAndTheirCell) {
    board.Ground(3, 3);
    MovableTile& first = board.Vehicle("first", {2, 1});
    MovableTile& second = board.Vehicle("second", {0, 2});
    MapBuilder& map = board.Build();

    // The list follows the order in which the vehicles were added under their parent, not their
    // place on the board: row 2 comes before row 0 here.
    ASSERT_EQ(map.MovableObjects().size(), 2u);
    EXPECT_EQ(map.MovableObjects()[0].Tile.Get(), &first);
    EXPECT_EQ(first.Position(), Vec2i(2, 1));
    // The list entry and the vehicle must agree on the position, since the entry reads it from the
    // vehicle.
    EXPECT_EQ(map.MovableObjects()[0].Position(), Vec2i(2, 1));
    EXPECT_EQ(second.Position(), Vec2i(0, 2));
    EXPECT_EQ(map.Cells().At(2, 1).Movable.Get(), &first);
    EXPECT_EQ(map.Cells().At(0, 2).Movable.Get(), &second);
    EXPECT_TRUE(map.Cells().At(1, 1).IsFree());
}

TEST_F(MapBuilderTest, CellsOfAnySizeMakeTheBoardOfTheirCount) {
    // 3 rows of cells 0.5 deep and 4 columns of cells 2 wide; the tiles are
    // authored off their centres and snapped onto them.
    board.grid->SetCellSize({2, 0.5f, 1});
    // Cell (2, 3) has its centre at x = 2 * 3 + 1 = 7 and z = 0.5 * 2 + 0.25 = 1.25.
    auto centre = [](Vec2i cell) { return Vec3(2.0f * cell.y + 1, 0, 0.5f * cell.x + 0.25f); };
    // The shift of 0.6 in x and 0.2 in z is less than half a cell (1 and 0.25), so each tile still
    // belongs to its own cell and snaps back to it.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            board.GroundTile({row, column}).GetNode().SetPosition(centre({row, column}) + Vec3(0.6f, 0, -0.2f));
    MovableTile& car = board.Vehicle("car", {0, 0});
    // Vehicle() places by cells of size 1, so the car has to be moved to the centre for this cell
    // size before the build reads it.
    car.GetNode().SetPosition(centre({2, 3}));
    MapBuilder& map = board.Build();

    ASSERT_EQ(map.RowCount(), 3);
    ASSERT_EQ(map.ColumnCount(), 4);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(map.Cells().At(row, column).Tile.Get(), &board.TileAt({row, column})) << row << "," << column;
            EXPECT_EQ(map.PositionConverter().ArrayToWorldPosition(row, column), centre({row, column}));
        }
    EXPECT_EQ(car.Position(), Vec2i(2, 3));
    EXPECT_EQ(map.Cells().At(2, 3).Movable.Get(), &car);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MapBuilderTest, AGridWithoutCellSizeBuildsNoBoard) {
    board.Ground(2, 2);
    // With a width of 0 no column could be worked out, so the build gives up and leaves the cell
    // array empty.
    board.grid->SetCellSize({0, 1, 1});
    MapBuilder& map = board.Build();
    EXPECT_TRUE(map.Cells().IsEmpty());
    EXPECT_EQ(log.Messages(LogLevel::Error).front(), "The tile grid of Map has no cells: its cell size is (0, 1, 1)");
}

TEST_F(MapBuilderTest, VehicleOutsideTheBoardIsLoggedAndLeftOut) {
    board.Ground(2, 2);
    // Column 5 puts the vehicle at x 5.5, while the last tile centre is at x 1.5.
    board.Vehicle("lost", {0, 5});
    MovableTile& kept = board.Vehicle("kept", {1, 1});
    MapBuilder& map = board.Build();

    ASSERT_EQ(map.MovableObjects().size(), 1u);
    EXPECT_EQ(map.MovableObjects()[0].Tile.Get(), &kept);
    // Two errors for one vehicle: the position converter reports the coordinate that is out of
    // range, then the builder reports the vehicle it drops.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Wrong position of lost! 5.5", "lost is out of the map: (5.5, 0, 0.5)"}));
}

TEST_F(MapBuilderTest, ExitsAreListedWithColourDirectionAndCell) {
    board.Ground(3, 4);
    // Blue is added before red, yet red is listed first: both exits sit on ground tile nodes, and
    // sorting those puts (0, 1) ahead of (2, 3).
    ExitTile& blue = board.Exit({2, 3}, ColorType::Blue, MoveDirection::Right);
    ExitTile& red = board.Exit({0, 1}, ColorType::Red, MoveDirection::Down);
    MapBuilder& map = board.Build();

    ASSERT_EQ(map.Exits().size(), 2u);
    // Hierarchy order: the ground tiles are sorted by the build, the exits found after.
    const ExitData& first = map.Exits()[0];
    EXPECT_EQ(first.Tile.Get(), &red);
    EXPECT_EQ(first.ColorType, ColorType::Red);
    EXPECT_EQ(first.TargetMoveDirection, MoveDirection::Down);
    EXPECT_EQ(first.Position, Vec2i(0, 1));
    EXPECT_EQ(map.Exits()[1].Tile.Get(), &blue);
    EXPECT_EQ(map.Exits()[1].Position, Vec2i(2, 3));
}

TEST_F(MapBuilderTest, ExitOutsideTheBoardIsLoggedAndLeftOut) {
    board.Ground(2, 2);
    // This exit has a node of its own with no ground tile, so it doesn't widen the board and z 9.5
    // stays beyond the last row.
    Engine::SceneNode* far = board.gridNode->CreateChild("Far exit");
    far->SetPosition({0.5f, 0, 9.5f});
    far->AddComponent<ExitTile>();
    board.Exit({1, 1}, ColorType::Red, MoveDirection::Up);
    MapBuilder& map = board.Build();
    ASSERT_EQ(map.Exits().size(), 1u);
    EXPECT_EQ(map.Exits()[0].Position, Vec2i(1, 1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Far exit is out of the map: (0.5, 0, 9.5)"));
}

TEST_F(MapBuilderTest, DisplayCopyShowsVehiclesOnlyInTheEditor) {
    board.Ground(2, 2);
    MovableTile& vehicle = board.Vehicle("car", {0, 1});
    MapBuilder& map = board.Build();
    // One entry per row, each with a List of that row's cells by column.
    ASSERT_EQ(map.ListCells().size(), 2u);
    ASSERT_EQ(map.ListCells()[0].List.size(), 2u);
    EXPECT_EQ(map.ListCells()[0].List[1].Tile.Get(), &board.TileAt({0, 1}));
    // The car does stand on (0, 1); outside the editor the copy leaves it out, so the cell reads
    // as free.
    EXPECT_TRUE(map.ListCells()[0].List[1].IsFree());

    // The flag takes effect when the copy is made, so the board has to be built again after
    // setting it.
    board.Loop().Flags().isEditor = true;
    map.MakeArray();
    EXPECT_EQ(map.ListCells()[0].List[1].Movable.Get(), &vehicle);
    // The display copy holds cells of its own.
    EXPECT_NE(&map.ListCells()[0].List[1], &map.Cells().At(0, 1));
    EXPECT_EQ(map.ListCell({0, 1}), &map.ListCells()[0].List[1]);
    // A position off the board, too large or negative, answers null instead of indexing the lists.
    EXPECT_EQ(map.ListCell({2, 0}), nullptr);
    EXPECT_EQ(map.ListCell({0, -1}), nullptr);
}

TEST_F(MapBuilderTest, RebuildGivesTheConverterTheNewBoard) {
    board.Ground(2, 2);
    MapBuilder& map = board.Build();
    // Taken before the rebuild on purpose: whoever holds this reference must see the new board
    // through it. Row 2 exists only after the second MakeArray().
    PositionConverter& converter = map.PositionConverter();
    board.GroundTile({2, 0});
    map.MakeArray();
    EXPECT_EQ(&map.PositionConverter(), &converter);
    EXPECT_EQ(converter.ArrayToWorldPosition(2, 0), Vec3(0.5f, 0, 2.5f));
}

TEST_F(MapBuilderTest, BoardWithoutGroundTilesIsEmpty) {
    MapBuilder& map = board.Build();
    EXPECT_EQ(map.RowCount(), 0);
    EXPECT_EQ(map.ColumnCount(), 0);
}

TEST_F(MapBuilderTest, StrayTileFarAwayIsRefusedInsteadOfMakingAHugeBoard) {
    board.Ground(1, 2);
    // The centre x = 5000000.5 is still exact in a float, so the message can give the exact count
    // of 5000000 + 1 columns.
    board.GroundTile({0, 5000000});
    MapBuilder& map = board.Build();
    EXPECT_EQ(map.RowCount(), 0);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"The board of Map is too large: 1 rows, 5000001 columns"});
}

// The pair keeps no position of its own. Writing through the pair changes the vehicle, and moving
// the vehicle shows in the pair, so the two can't drift apart.
TEST(TilePositionPairTest, PositionIsTheVehiclesOwn) {
    Testing::TestBoard board;
    MovableTile& vehicle = board.Vehicle("car", {0, 0});
    TilePositionPair pair(&vehicle);
    pair.SetPosition({3, 4});
    EXPECT_EQ(vehicle.Position(), Vec2i(3, 4));
    vehicle.SetPosition(Vec2i{1, 2});
    EXPECT_EQ(pair.Position(), Vec2i(1, 2));
}

TEST(CellTest, DestroyedVehicleLeavesItsCellFree) {
    Testing::TestBoard board;
    Cell cell;
    // The cell doesn't own the vehicle. When the vehicle's node is destroyed the cell counts as
    // free by itself, with nobody resetting Movable.
    cell.Movable = &board.Vehicle("car", {0, 0});
    EXPECT_FALSE(cell.IsFree());
    board.Loop().Destroy(&cell.Movable->GetNode());
    board.loop.Frames(1);
    EXPECT_TRUE(cell.IsFree());
}

}  // namespace
}  // namespace Kestrel
