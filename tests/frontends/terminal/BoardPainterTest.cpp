#include "frontends/terminal/BoardPainter.h"

#include <gtest/gtest.h>

#include "game/board/Wall.h"

namespace Kestrel::Frontends {
namespace {

// Two rows, three columns; the bottom-right cell is a hole, the bottom-left
// cell has a fence on its up side, a red exit leads right from the top-right
// cell and a red vehicle faces right from the bottom-left cell.
BoardPicture SmallBoard() {
    BoardPicture picture;
    picture.rows = 2;
    picture.columns = 3;
    picture.ground = {true, true, false, true, true, true};
    picture.fences = {static_cast<int>(Wall::Up), 0, 0, 0, 0, 0};
    picture.exits.push_back({1, 2, ColorType::Red, MoveDirection::Right, 0, 1, 3});
    picture.vehicles.push_back({"red1", ColorType::Red, 0, 0, MoveDirection::Right, true, {}});
    return picture;
}

std::vector<std::string> Paint(const BoardPicture& picture) {
    CharGrid grid(BoardPainter::WidthFor(picture.columns), BoardPainter::HeightFor(picture.rows));
    BoardPainter(GlyphSet::Ascii()).Paint(picture, grid, 0, 0);
    std::vector<std::string> rows;
    for (int y = 0; y < grid.Height(); ++y) rows.push_back(grid.RowText(y));
    return rows;
}

TEST(BoardPainterTest, DrawsEdgesFencesExitsAndVehiclesWithRowZeroAtTheBottom) {
    const std::vector<std::string> expected = {
        "+-----------+",
        "| .   .  >R>|",
        "#====   +---+",
        "|R>   . |    ",
        "+-------+    ",
    };
    EXPECT_EQ(Paint(SmallBoard()), expected);
}

TEST(BoardPainterTest, AVehicleHalfwayBetweenTwoCellsIsDrawnBetweenThem) {
    BoardPicture picture = SmallBoard();
    picture.fences.assign(6, 0);
    picture.exits.clear();
    picture.vehicles[0].column = 0.5f;
    EXPECT_EQ(Paint(picture)[3], "| .R> . |    ");
}

TEST(BoardPainterTest, FencesAndVehiclesCarryTheirColours) {
    const BoardPicture picture = SmallBoard();
    CharGrid grid(BoardPainter::WidthFor(3), BoardPainter::HeightFor(2));
    BoardPainter(GlyphSet::Unicode()).Paint(picture, grid, 0, 0);

    const CharCell& fence = grid.At(2, 2);
    EXPECT_EQ(fence.glyph, "━");
    EXPECT_EQ(fence.foreground, TerminalColor::Yellow);

    const CharCell& nose = grid.At(2, 3);
    EXPECT_EQ(nose.glyph, "▶");
    EXPECT_EQ(nose.background, TerminalColor::Red);

    const CharCell& exitLetter = grid.At(10, 1);
    EXPECT_EQ(exitLetter.glyph, "R");
    EXPECT_EQ(exitLetter.foreground, TerminalColor::Red);
}

TEST(BoardPainterTest, AVehicleThatHasDrivenOffTheBoardIsNotDrawnBesideIt) {
    BoardPicture picture = SmallBoard();
    picture.vehicles[0].row = 1;
    CharGrid grid(40, BoardPainter::HeightFor(2));
    const BoardPainter painter(GlyphSet::Ascii());

    picture.vehicles[0].column = 2.4f;  // still over the exit cell
    painter.Paint(picture, grid, 0, 0);
    EXPECT_EQ(grid.RowText(1).substr(11, 3), "R> ");

    grid = CharGrid(40, BoardPainter::HeightFor(2));
    picture.vehicles[0].column = 3.5f;  // past the edge, on its way to the truck
    painter.Paint(picture, grid, 0, 0);
    EXPECT_EQ(grid.RowText(1), "| .   .  >R>|" + std::string(27, ' '));
}

}  // namespace
}  // namespace Kestrel::Frontends
