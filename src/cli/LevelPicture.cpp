/*
 * Draws a level file as it stands before the first swipe, either as text or as a PNG image. For
 * text, the level is first turned into a BoardPicture, which the terminal frontend's painter puts
 * on a character grid. The image is drawn straight from the level in layers: cells, exits, fences,
 * then vehicles, each covering what lies below. Throughout, a cell's x is its row and its y is its
 * column, and row 0 is at the bottom.
 */
#include "LevelPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "frontends/terminal/BoardPainter.h"
#include "frontends/terminal/CharGrid.h"
#include "frontends/terminal/GlyphSet.h"
#include "game/feedback/VehicleColors.h"

namespace Kestrel::Cli {

namespace {

using Pixel = Engine::PngImage::Pixel;

constexpr Pixel kBackground{250, 250, 247, 255};
constexpr Pixel kGround{214, 214, 208, 255};
constexpr Pixel kGridLine{190, 190, 184, 255};
constexpr Pixel kHole{48, 48, 52, 255};
constexpr Pixel kFence{110, 70, 35, 255};
// Half of this goes on each side of a cell's edge, so it should stay even: 5 would still be drawn
// as 4.
constexpr int kFencePixels = 4;

// The vehicles' own paint, so a picture reads like the game.
Pixel ColorPixel(ColorType color) {
    // Expects channels from 0 to 1 and rounds to the nearest step, so 0.5 becomes 128.
    const Engine::Rgba paint = VehicleColor(color);
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
    return {channel(paint.r), channel(paint.g), channel(paint.b), 255};
}

// A light tint of the colour over the ground.
Pixel Tint(Pixel color) {
    Pixel out = kGround;
    // Two parts colour to three parts ground: a channel of 255 over ground 214 gives (510 + 642) /
    // 5 = 230. The alpha keeps the ground's value, as only three channels are mixed.
    for (int i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>((color[i] * 2 + kGround[i] * 3) / 5);
    return out;
}

// The right and bottom edges are left out, so neighbouring boxes do not overlap. Clipping to the
// image lets callers pass boxes that reach past its border.
void Fill(Engine::PngImage& image, int x0, int y0, int x1, int y1, Pixel pixel) {
    for (int y = std::max(y0, 0); y < std::min(y1, image.Height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.Width()); ++x) image.SetPixel(x, y, pixel);
}

// The pixel rectangle of a cell; row 0 is at the bottom, as on screen.
struct Box {
    int left, top, right, bottom;
};

Box CellBox(const LevelFile& level, int row, int column) {
    const int left = LevelPicture::kMarginPixels + column * LevelPicture::kCellPixels;
    // Image rows count downwards, so the board is flipped: with 3 rows, row 0 lies two cells below
    // the top margin and row 2 right at it.
    const int top = LevelPicture::kMarginPixels + (level.rows - 1 - row) * LevelPicture::kCellPixels;
    return {left, top, left + LevelPicture::kCellPixels, top + LevelPicture::kCellPixels};
}

// A triangle pointing in `direction`, filling half the box around its centre.
void Arrow(Engine::PngImage& image, const Box& box, MoveDirection direction, Pixel pixel) {
    // The size comes from the cell, not from the box, which only gives the centre. A smaller box
    // therefore does not shrink the arrow.
    const int size = LevelPicture::kCellPixels / 2;
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    for (int along = 0; along < size; ++along) {
        // Goes from the wide base to the tip. With size 20, the first step lies 10 pixels behind
        // the centre and reaches 10 to each side; the last lies 9 ahead and is one pixel wide.
        const int half = (size - along) / 2;
        for (int across = -half; across <= half; ++across) {
            int x = cx, y = cy;
            const int a = along - size / 2;
            switch (direction) {
                case MoveDirection::Up: x += across; y -= a; break;
                case MoveDirection::Down: x += across; y += a; break;
                case MoveDirection::Right: x += a; y += across; break;
                case MoveDirection::Left: x -= a; y += across; break;
                case MoveDirection::None: return;
            }
            if (x >= 0 && y >= 0 && x < image.Width() && y < image.Height()) image.SetPixel(x, y, pixel);
        }
    }
}

}  // namespace

BoardPicture LevelPicture::Of(const LevelFile& level) {
    BoardPicture picture;
    picture.levelName = level.name;
    picture.rows = level.rows;
    picture.columns = level.columns;
    const auto cells = static_cast<std::size_t>(level.rows) * static_cast<std::size_t>(level.columns);
    picture.ground.assign(cells, true);
    picture.fences.assign(cells, 0);
    // Holes and fences off the board are skipped, since their index could fall outside the arrays
    // or on another cell.
    for (const auto& hole : level.holes)
        if (level.IsOnBoard(hole)) picture.ground[static_cast<std::size_t>(picture.IndexOf(hole.x, hole.y))] = false;
    for (const auto& fence : level.fences)
        if (level.IsOnBoard(fence.cell)) picture.fences[static_cast<std::size_t>(picture.IndexOf(fence.cell.x, fence.cell.y))] |= static_cast<int>(fence.side);
    std::map<ColorType, int> counts;
    // Counted before the exits are listed, because each exit is given the number of vehicles of
    // its colour. Two exits of one colour both get the full number, and a colour without vehicles
    // gives 0.
    for (const auto& vehicle : level.vehicles) ++counts[vehicle.color];
    for (const auto& exit : level.exits)
        picture.exits.push_back({exit.cell.x, exit.cell.y, exit.color, exit.direction, 0, counts[exit.color], exit.places});
    for (const auto& vehicle : level.vehicles)
        picture.vehicles.push_back({vehicle.id, vehicle.color, static_cast<float>(vehicle.cell.x),
                                    static_cast<float>(vehicle.cell.y), vehicle.facing, true, {}});
    return picture;
}

std::string LevelPicture::Text(const LevelFile& level) {
    const BoardPicture picture = Of(level);
    Frontends::CharGrid grid(Frontends::BoardPainter::WidthFor(picture.columns), Frontends::BoardPainter::HeightFor(picture.rows));
    Frontends::BoardPainter(Frontends::GlyphSet::Unicode()).Paint(picture, grid, 0, 0);
    std::string text;
    for (int y = 0; y < grid.Height(); ++y) {
        std::string row = grid.RowText(y);
        // For a blank row the search finds nothing and answers npos; adding 1 wraps to 0, so the
        // whole row is erased and an empty line remains.
        row.erase(row.find_last_not_of(' ') + 1);
        text.append(row).append("\n");
    }
    return text;
}

Engine::PngImage LevelPicture::Png(const LevelFile& level) {
    Engine::PngImage image(2 * kMarginPixels + level.columns * kCellPixels, 2 * kMarginPixels + level.rows * kCellPixels);
    Fill(image, 0, 0, image.Width(), image.Height(), kBackground);
    for (int row = 0; row < level.rows; ++row) {
        for (int column = 0; column < level.columns; ++column) {
            const Box box = CellBox(level, row, column);
            // A hole is filled to its edges without a grid line, so neighbouring holes join into
            // one dark area.
            if (level.IsHole({row, column})) {
                Fill(image, box.left, box.top, box.right, box.bottom, kHole);
                continue;
            }
            Fill(image, box.left, box.top, box.right, box.bottom, kGridLine);
            Fill(image, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1, kGround);
        }
    }
    for (const auto& exit : level.exits) {
        const Box box = CellBox(level, exit.cell.x, exit.cell.y);
        const Pixel color = ColorPixel(exit.color);
        // The inset of 2 leaves the cell's grid line and one pixel of ground visible around the
        // tint.
        Fill(image, box.left + 2, box.top + 2, box.right - 2, box.bottom - 2, Tint(color));
        Arrow(image, box, exit.direction, color);
    }
    // Each bar is centred on the cell's edge and runs 2 pixels past both ends, so fences meeting
    // at a corner join without a gap.
    for (const auto& fence : level.fences) {
        const Box b = CellBox(level, fence.cell.x, fence.cell.y);
        const int w = kFencePixels / 2;
        switch (fence.side) {
            case Wall::Up: Fill(image, b.left - w, b.top - w, b.right + w, b.top + w, kFence); break;
            case Wall::Down: Fill(image, b.left - w, b.bottom - w, b.right + w, b.bottom + w, kFence); break;
            case Wall::Left: Fill(image, b.left - w, b.top - w, b.left + w, b.bottom + w, kFence); break;
            case Wall::Right: Fill(image, b.right - w, b.top - w, b.right + w, b.bottom + w, kFence); break;
            case Wall::None: break;
        }
    }
    for (const auto& vehicle : level.vehicles) {
        const Box b = CellBox(level, vehicle.cell.x, vehicle.cell.y);
        // The dark outline starts 4 pixels inside the cell, while a fence reaches only 2 pixels
        // in, so a vehicle drawn last does not cover it.
        constexpr int inset = 5;
        Fill(image, b.left + inset - 1, b.top + inset - 1, b.right - inset + 1, b.bottom - inset + 1, {40, 40, 40, 255});
        Fill(image, b.left + inset, b.top + inset, b.right - inset, b.bottom - inset, ColorPixel(vehicle.color));
        // The arrow is dark on white and yellow paint, where a white one would hardly show.
        Arrow(image, {b.left + 8, b.top + 8, b.right - 8, b.bottom - 8}, vehicle.facing,
              vehicle.color == ColorType::White || vehicle.color == ColorType::Yellow ? Pixel{40, 40, 40, 255}
                                                                                       : Pixel{255, 255, 255, 255});
    }
    return image;
}

}  // namespace Kestrel::Cli
