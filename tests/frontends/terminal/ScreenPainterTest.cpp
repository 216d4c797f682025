/*
 * Paints whole terminal screens into a character grid and looks for the expected text in its rows.
 * A test fills a ScreenContent around a plain board from BoardOf, lets ScreenPainter draw it with
 * ASCII glyphs, and reads the result back through RowText or ScreenText. The layout they rely on
 * is the title in row 0, notices in row 1, the board from row 2 with the side panel beside it,
 * windows below and the keys in the last row. Moving any of these means changing the row numbers
 * used here.
 */
#include "frontends/terminal/ScreenPainter.h"

#include <gtest/gtest.h>

namespace Kestrel::Frontends {
namespace {

// Ground and fences hold one entry per cell, so both are sized rows * columns. Every cell is
// ground and none has a fence, which leaves exits, windows and notices for the tests to add.
BoardPicture BoardOf(int rows, int columns) {
    BoardPicture picture;
    picture.levelName = "Two lanes";
    picture.rows = rows;
    picture.columns = columns;
    picture.ground.assign(static_cast<std::size_t>(rows * columns), true);
    picture.fences.assign(static_cast<std::size_t>(rows * columns), 0);
    return picture;
}

// The line break after each row keeps a search from matching text that runs from the end of one
// row into the next.
std::string ScreenText(const CharGrid& grid) {
    std::string text;
    for (int y = 0; y < grid.Height(); ++y) text += grid.RowText(y) + "\n";
    return text;
}

TEST(ScreenPainterTest, ATenByTenBoardFitsAnEightyByTwentyFourTerminal) {
    // The height has no room to spare: the message in the next test gives 76 x 24 for this same
    // board. One more line in the layout would break the limit.
    const BoardPicture board = BoardOf(10, 10);
    EXPECT_LE(ScreenPainter::RequiredWidth(board), 80);
    EXPECT_LE(ScreenPainter::RequiredHeight(board), 24);
}

TEST(ScreenPainterTest, ATooSmallTerminalIsToldSoInsteadOfDrawingTheBoard) {
    ScreenContent content;
    content.board = BoardOf(10, 10);
    // Too small both ways, 60 against 76 columns and 20 against 24 rows.
    CharGrid grid(60, 20);
    ScreenPainter(GlyphSet::Ascii()).Paint(content, grid);
    const std::string text = ScreenText(grid);
    EXPECT_NE(text.find("The terminal is too small for this board."), std::string::npos);
    EXPECT_NE(text.find("It needs 76 x 24, it is 60 x 20."), std::string::npos);
    // The title is missing as well, so the message replaces the normal screen instead of being
    // laid over it.
    EXPECT_EQ(text.find("Kestrel"), std::string::npos);
}

TEST(ScreenPainterTest, ThePanelShowsEachExitWithItsTruckAndTheKeysAreListed) {
    ScreenContent content;
    content.board = BoardOf(4, 5);
    content.levelLabel = "Level 2 of 3";
    content.turns = 4;
    // The exit is at row 3, column 4, the top right cell of this board. The last three numbers are
    // the 4 vehicles gone, the 5 in all and the 3 places per container that the panel line below
    // is made from.
    content.board.exits.push_back({3, 4, ColorType::Red, MoveDirection::Right, 4, 5, 3});
    CharGrid grid(80, 24);
    ScreenPainter(GlyphSet::Ascii()).Paint(content, grid);
    const std::string text = ScreenText(grid);
    EXPECT_NE(text.find("Kestrel  Two lanes"), std::string::npos);
    EXPECT_NE(text.find("Level 2 of 3"), std::string::npos);
    EXPECT_NE(text.find("Turns: 4"), std::string::npos);
    // Four gone with three places per container: the second container holds one.
    EXPECT_NE(text.find(">R 4/5 [#..]"), std::string::npos);
    EXPECT_NE(text.find("Your move"), std::string::npos);
    // Row 23 is the last of the 24, where the keys line stands.
    EXPECT_NE(grid.RowText(23).find("q quit"), std::string::npos);
}

TEST(ScreenPainterTest, TheBannerIsDrawnAcrossTheBoard) {
    ScreenContent content;
    content.board = BoardOf(4, 5);
    content.banner = "Level complete";
    CharGrid grid(80, 24);
    ScreenPainter(GlyphSet::Ascii()).Paint(content, grid);
    // The board starts at row 2 and four rows of cells take 9 lines with the edges between them,
    // so its middle line is 4 further down, in row 6. The two blanks on either side belong to the
    // banner and set it off from the board.
    EXPECT_NE(grid.RowText(2 + 4).find("  Level complete  "), std::string::npos);
}

TEST(ScreenPainterTest, TheGamesLabelIsShownAsItIsAndWindowsAreFramedBelowTheBoard) {
    ScreenContent content;
    content.board = BoardOf(3, 3);
    content.levelLabel = "Level 42";
    // The window has a name and its lines of text; the checks below look for the text and the
    // frame around it.
    content.windows.push_back({"SwipeDown", {"Swipe down"}});
    CharGrid grid(80, 24);
    ScreenPainter(GlyphSet::Ascii()).Paint(content, grid);
    const std::string text = ScreenText(grid);
    EXPECT_NE(text.find("Level 42"), std::string::npos);
    // A label without a level count must not gain one, as in the "Level 2 of 3" of the panel test.
    EXPECT_EQ(text.find(" of "), std::string::npos);
    // Title, gap, the board's rows, then the window's frame and its text.
    const int below = 2 + BoardPainter::HeightFor(3);
    // Three rows of cells take 7 lines, so the frame starts at row 9 and the text is in row 10.
    // The frame is 12 dashes wide: the 10 characters of the text and a blank on each side.
    EXPECT_NE(grid.RowText(below + 1).find("| Swipe down |"), std::string::npos) << text;
    EXPECT_NE(grid.RowText(below).find("+------------+"), std::string::npos) << text;
    EXPECT_NE(grid.RowText(below + 2).find("+------------+"), std::string::npos) << text;
}

// The notices take the free line under the title, the newest first, cut to the width.
TEST(ScreenPainterTest, TheNoticesAreShownUnderTheTitleNewestFirstCutToTheScreen) {
    ScreenContent content;
    content.board = BoardOf(4, 5);
    // The list runs from oldest to newest, so the painter has to show it from the back.
    content.notices = {"An older one", "Progress could not be saved"};
    CharGrid grid(80, 24);
    ScreenPainter(GlyphSet::Ascii()).Paint(content, grid);
    // The 44 characters are the mark and its blank, 27 for the newer notice, 3 for the separator
    // and 12 for the older one.
    EXPECT_EQ(grid.RowText(1).substr(0, 44), "! Progress could not be saved | An older one");
    EXPECT_NE(grid.RowText(0).find("Kestrel  Two lanes"), std::string::npos) << "the title stays";

    content.notices = {std::string(100, 'x')};
    ScreenPainter(GlyphSet::Ascii()).Paint(content, grid);
    // The cut line fills the width exactly: 2 for the mark, 75 of the 100 letters and 3 dots make
    // 80.
    EXPECT_EQ(grid.RowText(1), "! " + std::string(75, 'x') + "...");
    // A terminal too small for the board still tells it.
    CharGrid small(40, 12);
    content.notices = {"Progress could not be saved"};
    // The notice takes 29 characters with its mark, so it fits the 40 columns uncut.
    ScreenPainter(GlyphSet::Ascii()).Paint(content, small);
    EXPECT_NE(ScreenText(small).find("! Progress could not be saved"), std::string::npos) << ScreenText(small);
}

// The keys line offers only the keys that act: the tutorial has no restart
// or skip button for r and n to tap.
TEST(ScreenPainterTest, TheKeysLineOffersRestartAndNextLevelOnlyWhereTheyAct) {
    for (bool levelKeys : {true, false}) {
        // Names the round in a failure message, since both run the same checks.
        SCOPED_TRACE(levelKeys);
        ScreenContent content;
        content.board = BoardOf(3, 3);
        content.levelKeys = levelKeys;
        CharGrid grid(80, 24);
        ScreenPainter(GlyphSet::Ascii()).Paint(content, grid);
        const std::string keys = grid.RowText(23);
        EXPECT_NE(keys.find("arrows/WASD swipe"), std::string::npos) << keys;
        EXPECT_NE(keys.find("h hint"), std::string::npos) << keys;
        EXPECT_NE(keys.find("q quit"), std::string::npos) << keys;
        // Comparing with levelKeys checks both rounds at once: the key is listed when it is true
        // and absent when it is false.
        EXPECT_EQ(keys.find("r restart") != std::string::npos, levelKeys) << keys;
        EXPECT_EQ(keys.find("n next level") != std::string::npos, levelKeys) << keys;
    }
}

// A window wider than the board reaches under the side panel: it is drawn
// below the panel's status, which stays in sight.
TEST(ScreenPainterTest, AWindowWiderThanTheBoardLeavesThePanelsStatusInSight) {
    ScreenContent content;
    content.board = BoardOf(3, 4);
    // The longer line has 24 characters, 28 with the frame, while four columns of cells are drawn
    // 17 wide. The window therefore reaches into the columns of the panel.
    content.windows.push_back({"Exits", {"A car leaves by the exit", "of its own colour,"}});
    CharGrid grid(80, 24);
    ScreenPainter(GlyphSet::Ascii()).Paint(content, grid);
    // -1 stands for text not found in any row.
    int status = -1, text = -1;
    for (int row = 0; row < grid.Height(); ++row) {
        if (grid.RowText(row).find("Your move") != std::string::npos) status = row;
        if (grid.RowText(row).find("A car leaves by the exit") != std::string::npos) text = row;
    }
    // Without this check a missing status would stay at -1 and the comparison below would pass for
    // any row the window is in. A missing window text fails that comparison by itself, as -1 is
    // not greater than a row.
    ASSERT_GE(status, 0) << ScreenText(grid);
    EXPECT_GT(text, status) << ScreenText(grid);
}

}  // namespace
}  // namespace Kestrel::Frontends
