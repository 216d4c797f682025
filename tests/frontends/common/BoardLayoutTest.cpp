#include "frontends/common/BoardLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Kestrel::Frontends {
namespace {

struct Screen {
    std::string name;
    Engine::PixelRect safeArea;
};

// Phones in portrait (plain and notched), a desktop window and a landscape one.
const Screen kScreens[] = {
    {"1080 x 2220 phone", {0, 0, 1080, 2220}},
    {"notched 1170 x 2532 phone", {0, 102, 1170, 2291}},
    {"540 x 960 window", {0, 0, 540, 960}},
    {"1920 x 1080 landscape", {0, 0, 1920, 1080}},
};

bool Inside(const Engine::PixelRect& inner, const Engine::PixelRect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The board, with a margin of kMarginCells for its exits and trucks on every
// side, stays in the safe area between the label and the buttons, for every
// board up to 10 x 10.
TEST(BoardLayoutTest, EveryBoardAndItsMarginFitBetweenTheLabelAndTheButtons) {
    for (const Screen& screen : kScreens)
        for (int rows = 1; rows <= 10; ++rows)
            for (int columns = 1; columns <= 10; ++columns) {
                const BoardLayout layout = BoardLayout::Fit(screen.safeArea, rows, columns);
                const float margin = layout.cell * BoardLayout::kMarginCells;
                const Engine::PixelRect board = layout.Board(rows, columns);
                const Engine::PixelRect withMargin{board.x - margin, board.y - margin, board.width + 2 * margin,
                                                   board.height + 2 * margin};
                const float buttonsTop = layout.buttons.y + layout.buttons.height;
                const Engine::PixelRect between{screen.safeArea.x, buttonsTop, screen.safeArea.width,
                                                layout.label.y - buttonsTop};
                EXPECT_TRUE(Inside(withMargin, between)) << screen.name << ", " << rows << " x " << columns;
                EXPECT_TRUE(Inside(layout.label, screen.safeArea)) << screen.name;
                EXPECT_TRUE(Inside(layout.buttons, screen.safeArea)) << screen.name;
                EXPECT_GT(layout.cell, 0) << screen.name;
            }
}

// As large as fits: one of the two directions uses up its room.
TEST(BoardLayoutTest, CellsAreAsLargeAsTheRoomAllows) {
    for (const Screen& screen : kScreens) {
        const BoardLayout layout = BoardLayout::Fit(screen.safeArea, 6, 4);
        const float across = layout.cell * (4 + 2 * BoardLayout::kMarginCells);
        const float down = layout.cell * (6 + 2 * BoardLayout::kMarginCells);
        const float roomDown = layout.label.y - (layout.buttons.y + layout.buttons.height);
        EXPECT_TRUE(std::abs(across - screen.safeArea.width) < 0.5f || std::abs(down - roomDown) < 0.5f)
            << screen.name << ": " << across << " of " << screen.safeArea.width << " across, " << down << " of "
            << roomDown << " down";
    }
}

TEST(BoardLayoutTest, CellsSitRowZeroAtTheBottomAndColumnZeroAtTheLeft) {
    constexpr float kPixelSlack = 0.01f;
    const BoardLayout layout = BoardLayout::Fit({0, 0, 1080, 2220}, 3, 4);
    const Engine::Vec2 first = layout.Centre(0, 0);
    EXPECT_LT(layout.Centre(0, 1).y - first.y, 0.01f);
    EXPECT_NEAR(layout.Centre(0, 1).x - first.x, layout.cell, kPixelSlack);
    EXPECT_NEAR(layout.Centre(1, 0).y - first.y, layout.cell, kPixelSlack);
    // A vehicle halfway between two cells is drawn halfway between them.
    EXPECT_NEAR(layout.Centre(0.5f, 2).y, (layout.Centre(0, 2).y + layout.Centre(1, 2).y) / 2, kPixelSlack);
    const Engine::PixelRect cell = layout.Cell(2, 3);
    EXPECT_NEAR(cell.x + cell.width / 2, layout.Centre(2, 3).x, kPixelSlack);
    EXPECT_NEAR(cell.y + cell.height / 2, layout.Centre(2, 3).y, kPixelSlack);
}

// A screen that reports no size yet (a page still loading) lays out nothing
// rather than negative sizes.
TEST(BoardLayoutTest, AScreenWithoutAreaGivesEmptyCells) {
    const BoardLayout layout = BoardLayout::Fit({0, 0, 0, 0}, 5, 5);
    EXPECT_EQ(layout.cell, 0);
    EXPECT_GE(layout.label.height, 0);
}

}  // namespace
}  // namespace Kestrel::Frontends
