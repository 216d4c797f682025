/*
 * Turns a BoardPicture into characters by painting layers over one another: fence lines, ground
 * marks, exits, then vehicles. Within the board's area, lines sit on even rows and on every fourth
 * column, and cells lie between them. The stroke helpers decide each piece of line from the two
 * cells beside it, and the lattice pass asks them again for the junctions, so lines and corners
 * agree. Writes past the grid's edge are left to CharGrid, which drops them.
 */
#include "frontends/terminal/BoardPainter.h"

#include <cmath>
#include <string>

#include "game/board/Wall.h"

namespace Kestrel::Frontends {

namespace {

// Bits of a junction index; they must keep the bit order GlyphSet gives its junction arrays.
constexpr int kUpArm = 1, kDownArm = 2, kLeftArm = 4, kRightArm = 8;

bool HasWall(int mask, Wall side) { return (mask & static_cast<int>(side)) != 0; }

// Screen rows grow downwards while board rows grow upwards. With 5 rows, row 0 lands on 9 and row
// 4 on 1; a vehicle halfway, at row 0.5, lands on 8, the line between two cells.
int ScreenRowOfCell(const BoardPicture& picture, float row) {
    return static_cast<int>(std::lround(2.0f * (picture.rows - row) - 1.0f));
}

// Vehicles that have driven off towards their trucks are shown in the side
// panel's gauges, not drawn over whatever lies beside the board.
bool IsOverTheBoard(const BoardPicture& picture, const BoardPicture::Vehicle& vehicle) {
    // Half a cell beyond the outer centres is the board's outline: with 5 rows, -0.5 maps to
    // screen row 10 and 4.5 to row 0.
    return vehicle.row >= -0.5f && vehicle.row <= picture.rows - 0.5f && vehicle.column >= -0.5f &&
           vehicle.column <= picture.columns - 0.5f;
}

// Cell centres are four characters apart: column 0 gives 2, column 1 gives 6 and 0.25 gives 3.
int ScreenColumnOfCell(float column) { return static_cast<int>(std::lround(4.0f * column + 2.0f)); }

}  // namespace

TerminalColor TerminalColorOf(ColorType color) {
    switch (color) {
        case ColorType::Red: return TerminalColor::Red;
        case ColorType::Green: return TerminalColor::Green;
        case ColorType::Blue: return TerminalColor::Blue;
        case ColorType::Yellow: return TerminalColor::Yellow;
        case ColorType::Black: return TerminalColor::Black;
        case ColorType::White: return TerminalColor::White;
        case ColorType::Pink: return TerminalColor::Magenta;
    }
    return TerminalColor::Default;
}

char ColorLetter(ColorType color) {
    switch (color) {
        case ColorType::Red: return 'R';
        case ColorType::Green: return 'G';
        case ColorType::Blue: return 'B';
        case ColorType::Yellow: return 'Y';
        case ColorType::Black: return 'K';
        case ColorType::White: return 'W';
        case ColorType::Pink: return 'P';
    }
    return '?';
}

// A fence recorded on either neighbouring cell is enough for a heavy line, and it wins over the
// light line that marks the edge of the ground. The lattice passes -1 and the last row as `below`,
// so FencesAt and HasGround are also asked about cells just outside the board.
BoardPainter::Stroke BoardPainter::HorizontalStroke(const BoardPicture& picture, int below, int column) {
    if (HasWall(picture.FencesAt(below, column), Wall::Up) || HasWall(picture.FencesAt(below + 1, column), Wall::Down))
        return Stroke::Heavy;
    return picture.HasGround(below, column) != picture.HasGround(below + 1, column) ? Stroke::Light : Stroke::None;
}

BoardPainter::Stroke BoardPainter::VerticalStroke(const BoardPicture& picture, int row, int left) {
    if (HasWall(picture.FencesAt(row, left), Wall::Right) || HasWall(picture.FencesAt(row, left + 1), Wall::Left))
        return Stroke::Heavy;
    return picture.HasGround(row, left) != picture.HasGround(row, left + 1) ? Stroke::Light : Stroke::None;
}

CharCell BoardPainter::StrokeCell(Stroke stroke, const char* glyph) const {
    CharCell cell;
    cell.glyph = glyph;
    if (stroke == Stroke::Heavy) {
        cell.foreground = TerminalColor::Yellow;
        cell.bold = true;
    }
    return cell;
}

void BoardPainter::Paint(const BoardPicture& picture, CharGrid& grid, int left, int top) const {
    PaintLattice(picture, grid, left, top);
    PaintCells(picture, grid, left, top);
    PaintExits(picture, grid, left, top);
    PaintVehicles(picture, grid, left, top);
}

void BoardPainter::PaintLattice(const BoardPicture& picture, CharGrid& grid, int left, int top) const {
    const int rows = picture.rows, columns = picture.columns;
    // Line k runs below row k; line j runs left of column j.
    for (int k = 0; k <= rows; ++k) {
        const int y = top + 2 * (rows - k);
        for (int c = 0; c < columns; ++c) {
            const Stroke stroke = HorizontalStroke(picture, k - 1, c);
            if (stroke == Stroke::None) continue;
            const CharCell cell = StrokeCell(stroke, (stroke == Stroke::Heavy ? _glyphs.heavyJunction : _glyphs.lightJunction)[kLeftArm | kRightArm]);
            for (int dx = 1; dx <= 3; ++dx) grid.Put(left + 4 * c + dx, y, cell);
        }
    }
    for (int j = 0; j <= columns; ++j) {
        for (int r = 0; r < rows; ++r) {
            const Stroke stroke = VerticalStroke(picture, r, j - 1);
            if (stroke == Stroke::None) continue;
            grid.Put(left + 4 * j, top + 2 * (rows - r) - 1,
                     StrokeCell(stroke, (stroke == Stroke::Heavy ? _glyphs.heavyJunction : _glyphs.lightJunction)[kUpArm | kDownArm]));
        }
    }
    for (int k = 0; k <= rows; ++k) {
        for (int j = 0; j <= columns; ++j) {
            // The order up, down, left, right gives arm n the bit 1 << n, matching the arm
            // constants. With ground only inside the board and no fences, the corner at k = 0, j =
            // 0 has an up and a right arm: 1 | 8 = 9.
            const Stroke arms[] = {VerticalStroke(picture, k, j - 1), VerticalStroke(picture, k - 1, j - 1),
                                   HorizontalStroke(picture, k - 1, j - 1), HorizontalStroke(picture, k - 1, j)};
            int mask = 0;
            bool heavy = false;
            for (int arm = 0; arm < 4; ++arm) {
                if (arms[arm] != Stroke::None) mask |= 1 << arm;
                // One heavy arm makes the whole junction heavy, as the glyph sets hold no mixed
                // junctions.
                heavy = heavy || arms[arm] == Stroke::Heavy;
            }
            if (mask == 0) continue;
            const Stroke stroke = heavy ? Stroke::Heavy : Stroke::Light;
            grid.Put(left + 4 * j, top + 2 * (rows - k),
                     StrokeCell(stroke, (heavy ? _glyphs.heavyJunction : _glyphs.lightJunction)[mask]));
        }
    }
}

void BoardPainter::PaintCells(const BoardPicture& picture, CharGrid& grid, int left, int top) const {
    CharCell mark;
    mark.glyph = _glyphs.groundMark;
    for (int r = 0; r < picture.rows; ++r)
        for (int c = 0; c < picture.columns; ++c)
            if (picture.HasGround(r, c)) grid.Put(left + 4 * c + 2, top + 2 * (picture.rows - r) - 1, mark);
}

void BoardPainter::PaintExits(const BoardPicture& picture, CharGrid& grid, int left, int top) const {
    for (const BoardPicture::Exit& exit : picture.exits) {
        CharCell cell;
        cell.foreground = TerminalColorOf(exit.color);
        cell.bold = true;
        const int x = left + 4 * exit.column + 1;
        const int y = top + 2 * (picture.rows - exit.row) - 1;
        cell.glyph = _glyphs.Arrow(exit.direction);
        grid.Put(x, y, cell);
        grid.Put(x + 2, y, cell);
        // The letter lands on the cell's centre, 4 * column + 2, replacing the ground mark between
        // the two arrows.
        cell.glyph = std::string(1, ColorLetter(exit.color));
        grid.Put(x + 1, y, cell);
    }
}

void BoardPainter::PaintVehicles(const BoardPicture& picture, CharGrid& grid, int left, int top) const {
    for (const BoardPicture::Vehicle& vehicle : picture.vehicles) {
        if (!IsOverTheBoard(picture, vehicle)) continue;
        CharCell cell;
        cell.background = TerminalColorOf(vehicle.color);
        // Dark text on the two light backgrounds keeps the letter and nose readable.
        cell.foreground = vehicle.color == ColorType::White || vehicle.color == ColorType::Yellow ? TerminalColor::Black
                                                                                                 : TerminalColor::White;
        cell.bold = true;
        const int x = left + ScreenColumnOfCell(vehicle.column);
        const int y = top + ScreenRowOfCell(picture, vehicle.row);
        cell.glyph = std::string(1, ColorLetter(vehicle.color));
        grid.Put(x - 1, y, cell);
        cell.glyph = _glyphs.VehicleNose(vehicle.facing);
        grid.Put(x, y, cell);
        // The blank still carries the background, so the vehicle is a block three columns wide.
        cell.glyph = " ";
        grid.Put(x + 1, y, cell);
    }
}

}  // namespace Kestrel::Frontends
