/*
 * Checks the conversion between world positions and board cells in both directions, on a hand-made
 * array and without a MapBuilder. World to array works from the borders and the cell size; array
 * to world reads the position of the ground tile in the cell. Both log an error and answer with -1
 * in each component when they can't convert, so the failure tests check the answer, the log or
 * both. Most tests use the fixture's borders, and the others call SetBorders() again before
 * converting.
 */
#include "game/board/PositionConverter.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/board/EnvironmentTile.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::LogLevel;
using Engine::Vec2i;
using Engine::Vec3;

// Borders z in [0.5, 3.5], x in [0.5, 2.5], cell size 1: a 4 x 3 board with
// a ground tile on every cell except the hole at [1, 1].
class PositionConverterTest : public ::testing::Test {
protected:
    // The converter is built on the still empty array and sees the tiles stored afterwards, so it
    // refers to cells and doesn't copy them. That is why cells must be declared before converter.
    PositionConverterTest() : cells(4, 3), converter(cells) {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1) continue;
                Engine::SceneNode* node = loop.Scene().CreateNode("Ground");
                // The height of 0.25 lets a test tell whether the converted position really drops
                // the tile's height.
                node->SetPosition({column + 0.5f, 0.25f, row + 0.5f});
                cells.At(row, column).Tile = node->AddComponent<EnvironmentTile>();
            }
        // The order here is max row, min row, max column, min column, which differs from the order
        // of BorderValues.
        converter.SetBorders(3.5f, 0.5f, 2.5f, 0.5f, {1, 1});
    }

    // The node is named Car because the converter puts the node's name into its error message.
    Engine::SceneNode& NodeAt(float x, float z) {
        Engine::SceneNode* node = loop.Scene().CreateNode("Car");
        node->SetPosition({x, 0, z});
        return *node;
    }

    Testing::TestLoop loop;
    Engine::LogCapture log;
    CellArray cells;
    PositionConverter converter;
};

struct WorldCase {
    float x, z;
    Vec2i expected;
};

TEST_F(PositionConverterTest, WorldToArrayPositionTakesRowFromZAndColumnFromX) {
    // The index is the distance from the lower border divided by the cell size, cut down and not
    // rounded. In the last case z gives 1.01 - 0.5 = 0.51, which is row 0; rounding would make it
    // row 1.
    const WorldCase cases[] = {
        {1.5f, 2.5f, {2, 1}},
        {0.5f, 3.5f, {3, 0}},  // the bounds are inclusive
        {2.5f, 0.5f, {0, 2}},
        {0.99f, 1.01f, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(converter.WorldToArrayPosition(NodeAt(c.x, c.z)), c.expected) << c.x << "," << c.z;
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PositionConverterTest, NonSquareCellsTakeTheRowFromTheDepthAndTheColumnFromTheWidth) {
    // Cells 2 wide (world x) and 0.5 deep (world z): tile centres at
    // z 0.25 ... 1.75 (4 rows) and x 1 ... 5 (3 columns).
    converter.SetBorders(1.75f, 0.25f, 5.0f, 1.0f, {2, 0.5f});
    // For the last case x gives (4.9 - 1) / 2 = 1.95, column 1, and z gives (0.74 - 0.25) / 0.5 =
    // 0.98, row 0.
    const WorldCase cases[] = {
        {3.0f, 1.25f, {2, 1}},
        {5.0f, 0.25f, {0, 2}},
        {1.0f, 1.75f, {3, 0}},
        {4.9f, 0.74f, {0, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(converter.WorldToArrayPosition(NodeAt(c.x, c.z)), c.expected) << c.x << "," << c.z;
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PositionConverterTest, WorldToArrayPositionOutsideTheBordersFails) {
    EXPECT_EQ(converter.WorldToArrayPosition(NodeAt(2.6f, 1.5f)), Vec2i(-1, -1));
    EXPECT_EQ(converter.WorldToArrayPosition(NodeAt(1.5f, 0.4f)), Vec2i(-1, -1));
    // The message names the coordinate that broke its border: x 2.6 is above 2.5, z 0.4 is below
    // 0.5.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Wrong position of Car! 2.6", "Wrong position of Car! 0.4"}));
}

TEST_F(PositionConverterTest, SingleRowBoardCannotConvert) {
    // Equal row borders are refused before any position is looked at, even for a node that lies
    // inside them.
    converter.SetBorders(0.5f, 0.5f, 2.5f, 0.5f, {1, 1});
    EXPECT_EQ(converter.WorldToArrayPosition(NodeAt(1.5f, 0.5f)), Vec2i(-1, -1));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Something wrong with borders. They are the same! Quiting"});
}

TEST_F(PositionConverterTest, SingleColumnBoardConverts) {
    // Equal column borders are accepted, unlike equal row borders: x gives (0.5 - 0.5) / 1 = 0, so
    // the column is 0.
    converter.SetBorders(3.5f, 0.5f, 0.5f, 0.5f, {1, 1});
    EXPECT_EQ(converter.WorldToArrayPosition(NodeAt(0.5f, 2.5f)), Vec2i(2, 0));
}

TEST_F(PositionConverterTest, ZeroCellSizeFailsInsteadOfDividingByZero) {
    converter.SetBorders(3.5f, 0.5f, 2.5f, 0.5f, {0, 1});
    EXPECT_EQ(converter.WorldToArrayPosition(NodeAt(1.5f, 2.5f)), Vec2i(-1, -1));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(PositionConverterTest, SetBordersTakesTheMapBuildersOrder) {
    // Rows start at z 1.5 and columns at x 1.5 here, so the node at x 2.5, z 3.5 is in row 2,
    // column 1. A mix-up of the two argument orders would change that.
    converter.SetBorders(BorderValues{.maxRow = 3.5f, .maxColumn = 2.5f, .minRow = 1.5f, .minColumn = 1.5f}, {1, 1});
    EXPECT_EQ(converter.WorldToArrayPosition(NodeAt(2.5f, 3.5f)), Vec2i(2, 1));
    EXPECT_EQ(converter.WorldToArrayPosition(NodeAt(1.0f, 2.0f)), Vec2i(-1, -1));
}

TEST_F(PositionConverterTest, ArrayToWorldPositionIsTheGroundTilesPositionAtHeightZero) {
    EXPECT_EQ(converter.ArrayToWorldPosition(2, 1), Vec3(1.5f, 0, 2.5f));
    EXPECT_EQ(converter.ArrayToWorldPosition(0, 0), Vec3(0.5f, 0, 0.5f));
}

struct FailureCase {
    int row, column;
    const char* message;
};

TEST_F(PositionConverterTest, ArrayToWorldPositionFailuresAnswerMinusOne) {
    // Row too large, row negative, column too large, and the hole at [1, 1], which is inside the
    // array but has no tile.
    const FailureCase cases[] = {
        {4, 0, "Wrong position! 4"},
        {-1, 0, "Wrong position! -1"},
        {0, 3, "Wrong position! 3"},
        {1, 1, "Something went wrong and smbd asking for a position outside the map."},
    };
    for (const auto& c : cases) {
        // Without clearing, the messages of earlier cases would still be in the list compared
        // below.
        log.Clear();
        EXPECT_EQ(converter.ArrayToWorldPosition(c.row, c.column), Vec3(-1, -1, -1)) << c.message;
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{c.message});
    }
}

TEST_F(PositionConverterTest, ArrayToWorldPositionOfADestroyedTileFails) {
    loop.Loop().Destroy(&cells.At(0, 0).Tile->GetNode());
    // A successful answer has y 0, so y alone tells failure. The tile must count as gone right
    // after Destroy(), and still after the frame that follows.
    EXPECT_EQ(converter.ArrayToWorldPosition(0, 0).y, -1);
    loop.Frames(1);
    EXPECT_EQ(converter.ArrayToWorldPosition(0, 0).y, -1);
}

TEST_F(PositionConverterTest, EmptyMapCannotConvert) {
    CellArray empty;
    // The borders stay valid, so the failure comes from the array alone.
    converter.UpdateMap(empty);
    EXPECT_EQ(converter.ArrayToWorldPosition(0, 0), Vec3(-1, -1, -1));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Something wrong with map array. It's not ! Quit calculating"});
}

}  // namespace
}  // namespace Kestrel
