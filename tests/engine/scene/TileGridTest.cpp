/*
 * Checks the mapping between world positions and grid cells in both directions, including negative
 * coordinates, uneven cell sizes and a moved grid.
 */
#include "engine/scene/TileGrid.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

struct CellCase {
    Vec3 world;
    Vec3i cell;
};

TEST(TileGridTest, WorldToCellLaysCellsInTheXZPlane) {
    Testing::TestLoop loop;
    SceneNode* node = loop.Scene().CreateNode("Grid");
    auto* grid = node->AddComponent<TileGrid>();
    const CellCase unit[] = {
        {{0.5f, 0, 0.5f}, {0, 0, 0}},
        {{3.2f, 7, 5.9f}, {3, 5, 7}},  // world z is cell y, height is cell z
        {{-0.1f, 0, -1.5f}, {-1, -2, 0}},
    };
    for (const auto& c : unit) EXPECT_EQ(grid->WorldToCell(c.world), c.cell) << c.world;

    grid->SetCellSize({2, 0.5f, 1});
    node->SetPosition({1, 0, 1});
    // Across, (4.5 - 1) / 2 = 1.75 gives 1; in depth, (2.2 - 1) / 0.5 = 2.4 gives 2.
    EXPECT_EQ(grid->WorldToCell({4.5f, 0, 2.2f}), Vec3i(1, 2, 0));
}

TEST(TileGridTest, CellToWorldIsTheCellsLowestCornerAndWorldToCellFindsItAgain) {
    Testing::TestLoop loop;
    SceneNode* node = loop.Scene().CreateNode("Grid");
    auto* grid = node->AddComponent<TileGrid>();
    grid->SetCellSize({2, 0.5f, 1});
    node->SetPosition({1, 0, 1});
    const CellCase cases[] = {
        {{1, 0, 1}, {0, 0, 0}},
        {{3, 2, 2.5f}, {1, 3, 2}},
        {{-3, 0, 0}, {-2, -2, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid->CellToWorld(c.cell), c.world) << c.cell;
        // The offset is smaller than the cell on each axis, so the point stays inside the same
        // cell.
        EXPECT_EQ(grid->WorldToCell(c.world + Vec3{0.9f, 0.4f, 0.2f}), c.cell) << c.cell;
    }
}

}  // namespace
}  // namespace Kestrel::Engine
