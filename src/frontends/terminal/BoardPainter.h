#pragma once

// Draws a board picture into a character grid. Every cell is three columns
// wide and one row high, with a line of fence lattice around it, so a board
// of R rows and C columns takes (4C + 1) x (2R + 1) characters. Row 0 is the
// bottom row on screen, as in the world.

#include "game/app/BoardPicture.h"
#include "frontends/terminal/CharGrid.h"
#include "frontends/terminal/GlyphSet.h"

namespace Kestrel::Frontends {

class BoardPainter {
public:
    explicit BoardPainter(const GlyphSet& glyphs) : _glyphs(glyphs) {}

    static int WidthFor(int columns) { return 4 * columns + 1; }
    static int HeightFor(int rows) { return 2 * rows + 1; }

    // Draws with the board's top-left corner at (left, top) of the grid.
    void Paint(const BoardPicture& picture, CharGrid& grid, int left, int top) const;

private:
    enum class Stroke { None, Light, Heavy };

    // The line between row `below` and the row above it, in one column.
    static Stroke HorizontalStroke(const BoardPicture& picture, int below, int column);
    // The line between column `left` and the column right of it, in one row.
    static Stroke VerticalStroke(const BoardPicture& picture, int row, int left);

    void PaintLattice(const BoardPicture& picture, CharGrid& grid, int left, int top) const;
    void PaintCells(const BoardPicture& picture, CharGrid& grid, int left, int top) const;
    void PaintExits(const BoardPicture& picture, CharGrid& grid, int left, int top) const;
    void PaintVehicles(const BoardPicture& picture, CharGrid& grid, int left, int top) const;
    CharCell StrokeCell(Stroke stroke, const char* glyph) const;

    const GlyphSet& _glyphs;
};

// The terminal colour that shows a game colour, and the letter that names it
// on terminals without colour.
TerminalColor TerminalColorOf(ColorType color);
char ColorLetter(ColorType color);

}  // namespace Kestrel::Frontends
