/*
 * Draws one frame of the game's screen into a character grid from a ScreenContent. Paint first
 * compares the grid with the size the board needs and falls back to a short message if it is too
 * small. Otherwise it draws in layers, where a later one covers an earlier one: title, board, side
 * panel, keys, windows, banner, notices. The panel is drawn before the windows because they need
 * the row where it ended. Nothing is kept between frames.
 */
#include "frontends/terminal/ScreenPainter.h"

#include <algorithm>
#include <cstring>

namespace Kestrel::Frontends {

namespace {

// Column 0 stays free as a margin. Row 0 holds the title and row 1 the notices, so the board
// starts on row 2.
constexpr int kBoardLeft = 1;
constexpr int kBoardTop = 2;

// Counts characters, not bytes, since a UTF-8 character may take several bytes but fills one
// column here.
int TextWidth(const std::string& text) { return static_cast<int>(SplitCharacters(text).size()); }

CharCell Bold() {
    CharCell cell;
    cell.bold = true;
    return cell;
}

}  // namespace

int ScreenPainter::RequiredWidth(const BoardPicture& board) {
    const int keys = static_cast<int>(std::strlen(kKeysLine));
    // Margin, board, a gap of two columns and the panel, or the keys line if that is longer. Six
    // columns need 1 + 25 + 2 + 32 = 60, so the 62 characters of the keys line decide; seven need
    // 64.
    return std::max(kBoardLeft + BoardPainter::WidthFor(board.columns) + 2 + kPanelWidth, keys);
}

int ScreenPainter::RequiredHeight(const BoardPicture& board) {
    // Title, a gap, the board, the keys.
    return kBoardTop + BoardPainter::HeightFor(board.rows) + 1;
}

void ScreenPainter::Paint(const ScreenContent& content, CharGrid& grid) const {
    if (grid.Width() < RequiredWidth(content.board) || grid.Height() < RequiredHeight(content.board)) {
        PaintTooSmall(content, grid);
        return;
    }
    grid.Write(0, 0, "Kestrel  " + content.board.levelName, Bold());
    _board.Paint(content.board, grid, kBoardLeft, kBoardTop);
    const int panelEnd =
        PaintPanel(content, grid, kBoardLeft + BoardPainter::WidthFor(content.board.columns) + 2, kBoardTop);
    // The keys go on the grid's last row, which lies further below the board when the terminal is
    // taller than needed.
    grid.Write(0, grid.Height() - 1, content.levelKeys ? kKeysLine : kSwipeKeysLine);
    for (const WindowPanel& window : content.windows)
        PaintWindow(window, grid, kBoardLeft, kBoardTop, content.board, panelEnd);
    if (content.banner) PaintBanner(*content.banner, grid, kBoardLeft, kBoardTop, content.board);
    // The notices on the free line under the title, the newest first.
    if (!content.notices.empty()) PaintNotice(content.notices, grid, kBoardTop - 1);
}

void ScreenPainter::PaintNotice(const std::vector<std::string>& notices, CharGrid& grid, int y) {
    std::string text = "!";
    // Walks backwards, so notices "a" then "b" become "! b | a" and a cut at the right edge loses
    // the oldest first.
    for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice)
        text += (notice == notices.rbegin() ? " " : " | ") + *notice;
    std::vector<std::string> characters = SplitCharacters(text);
    const auto room = static_cast<std::size_t>(std::max(0, grid.Width()));
    // Cuts by whole characters, so a multi-byte one is never split. In 10 columns a longer text
    // keeps 7 characters and ends in three dots. With room for 3 or fewer only the dots remain,
    // and the grid drops those that fall outside.
    if (characters.size() > room) {
        characters.resize(room > 3 ? room - 3 : 0);
        characters.insert(characters.end(), 3, ".");
    }
    std::string shown;
    for (const std::string& character : characters) shown += character;
    CharCell style;
    style.foreground = TerminalColor::Yellow;
    style.bold = true;
    grid.Write(0, y, shown, style);
}

void ScreenPainter::PaintTooSmall(const ScreenContent& content, CharGrid& grid) const {
    const std::string lines[] = {
        "The terminal is too small for this board.",
        "It needs " + std::to_string(RequiredWidth(content.board)) + " x " +
            std::to_string(RequiredHeight(content.board)) + ", it is " + std::to_string(grid.Width()) + " x " +
            std::to_string(grid.Height()) + ".",
        "Enlarge the window, or press q to quit.",
    };
    int y = 0;
    for (const std::string& line : lines) grid.Write(0, y++, line);
    // The three lines leave y at 3, so the notice goes on row 4 after a blank row, if the grid has
    // one.
    if (!content.notices.empty() && y + 1 < grid.Height()) PaintNotice(content.notices, grid, y + 1);
}

std::string ScreenPainter::TruckGauge(const BoardPicture::Exit& exit) const {
    // Also keeps the remainder below from dividing by zero.
    if (exit.truckPlaces <= 0) return "";
    // The container being filled now: a full one shows full until the next vehicle arrives.
    const int inContainer = exit.vehiclesTaken == 0 ? 0 : (exit.vehiclesTaken - 1) % exit.truckPlaces + 1;
    std::string gauge = "[";
    // With 3 places, 3 vehicles taken give (3 - 1) % 3 + 1 = 3 filled marks, and the fourth gives
    // 3 % 3 + 1 = 1.
    for (int place = 0; place < exit.truckPlaces; ++place)
        gauge += place < inContainer ? _glyphs.placeFilled : _glyphs.placeEmpty;
    return gauge + "]";
}

int ScreenPainter::PaintPanel(const ScreenContent& content, CharGrid& grid, int left, int top) const {
    int y = top;
    grid.Write(left, y++, content.levelLabel, Bold());
    grid.Write(left, y++, "Turns: " + std::to_string(content.turns));
    ++y;
    grid.Write(left, y++, "Exits", Bold());
    for (const BoardPicture::Exit& exit : content.board.exits) {
        CharCell colored;
        colored.foreground = TerminalColorOf(exit.color);
        colored.bold = true;
        std::string label = std::string(_glyphs.Arrow(exit.direction)) + ColorLetter(exit.color);
        grid.Write(left, y, label, colored);
        // The label is an arrow and a letter, so an offset of 3 leaves one blank column.
        grid.Write(left + 3, y, std::to_string(exit.vehiclesTaken) + "/" + std::to_string(exit.vehiclesExpected) + " " +
                                    TruckGauge(exit));
        if (++y >= grid.Height() - 2) break;
    }
    ++y;
    const char* status = content.board.complete ? "Level complete!" : content.board.turnRunning ? "Sliding..." : "Your move";
    if (y < grid.Height() - 1) grid.Write(left, y, status, Bold());
    if (!content.hint) return y + 1;
    // The hint, word-wrapped to the panel, under the status.
    y += 2;
    std::string line;
    // Clears the line even when no row is left, so the rest of a long hint is dropped and never
    // runs over the keys.
    auto flush = [&] {
        if (!line.empty() && y < grid.Height() - 1) grid.Write(left, y++, line);
        line.clear();
    };
    std::size_t start = 0;
    while (start < content.hint->size()) {
        std::size_t end = content.hint->find(' ', start);
        if (end == std::string::npos) end = content.hint->size();
        const std::string word = content.hint->substr(start, end - start);
        // The space that would join the word counts too. A single word wider than the panel is not
        // broken and gets a line of its own.
        if (!line.empty() && TextWidth(line + " " + word) > kPanelWidth) flush();
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    // The last line is still waiting in the buffer when the words run out.
    flush();
    return y;
}

// A frame round the window's texts, below the board where the screen has
// room (so the board stays in sight), otherwise across its middle.
void ScreenPainter::PaintWindow(const WindowPanel& window, CharGrid& grid, int left, int top,
                                const BoardPicture& board, int panelEnd) const {
    int inner = 0;
    for (const std::string& line : window.lines) inner = std::max(inner, TextWidth(line));
    // One blank column on each side of the longest text; the frame adds two more outside inner.
    inner += 2;
    const int lineCount = static_cast<int>(window.lines.size());
    const int x = left + std::max(0, (BoardPainter::WidthFor(board.columns) - inner - 2) / 2);
    // True when the frame's right edge reaches the panel's first column. On a board 25 wide the
    // panel starts at column 28: a longest text of 30 gives inner 32, x 1 and a right edge at 34,
    // so the window must start below the panel.
    const bool underPanel = x + inner + 1 >= left + BoardPainter::WidthFor(board.columns) + 2;
    const int below = std::max(top + BoardPainter::HeightFor(board.rows), underPanel ? panelEnd : 0);
    // Leaves at least one free row between the frame and the keys. Two lines starting at row 15
    // need 15 + 2 + 2 < height - 1, so a grid of 21 rows or more; a shorter one gets the window
    // centred on the board.
    const int y = below + lineCount + 2 < grid.Height() - 1
                      ? below
                      : top + std::max(0, (BoardPainter::HeightFor(board.rows) - lineCount - 2) / 2);
    CharCell frame = Bold();
    const auto& junction = _glyphs.lightJunction;
    auto edge = [&](int row, const char* leftCorner, const char* rightCorner) {
        grid.Write(x, row, leftCorner, frame);
        // Junctions are indexed by their arms: 4 | 8 joins left and right, a horizontal line, and
        // 2 | 8 joins down and right, a top-left corner.
        for (int column = 1; column <= inner; ++column) grid.Write(x + column, row, junction[4 | 8], frame);
        grid.Write(x + inner + 1, row, rightCorner, frame);
    };
    edge(y, junction[2 | 8], junction[2 | 4]);
    for (int i = 0; i < lineCount; ++i) {
        const std::string& line = window.lines[static_cast<std::size_t>(i)];
        grid.Write(x, y + 1 + i, junction[1 | 2], frame);
        // Blanks the inside before the text goes in, so the board does not show through beside it.
        grid.Write(x + 1, y + 1 + i, std::string(static_cast<std::size_t>(inner), ' '));
        grid.Write(x + 1 + (inner - TextWidth(line)) / 2, y + 1 + i, line, Bold());
        grid.Write(x + inner + 1, y + 1 + i, junction[1 | 2], frame);
    }
    edge(y + lineCount + 1, junction[1 | 8], junction[1 | 4]);
}

void ScreenPainter::PaintBanner(const std::string& text, CharGrid& grid, int left, int top,
                                const BoardPicture& board) const {
    const std::string padded = "  " + text + "  ";
    const int width = TextWidth(padded);
    const int x = left + std::max(0, (BoardPainter::WidthFor(board.columns) - width) / 2);
    // The middle row of the board: for six rows, 2 + 13 / 2 = 8. A banner wider than the board
    // starts at its left edge.
    const int y = top + BoardPainter::HeightFor(board.rows) / 2;
    CharCell style;
    style.foreground = TerminalColor::Black;
    style.background = TerminalColor::Green;
    style.bold = true;
    grid.Write(x, y, padded, style);
}

}  // namespace Kestrel::Frontends
