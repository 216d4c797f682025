#pragma once

// Where a board is drawn seen from above: square cells as large as fit in the
// safe area between the level label's band at its top and the buttons' band
// at its bottom, with kMarginCells cells around the board for the exits and
// their trucks. Device pixels, origin bottom left, row 0 at
// the bottom and column 0 at the left, as on the board.

#include "engine/math/Vec2.h"
#include "engine/platform/ScreenInfo.h"

namespace Kestrel::Frontends {

struct BoardLayout {
    // The label's share of the safe area's height, at its top, and the
    // buttons' at its bottom.
    static constexpr float kLabelShare = 0.12f;
    static constexpr float kButtonsShare = 0.1f;
    // Cells kept free around the board on every side: room for an exit and
    // three rows of its truck's places.
    static constexpr float kMarginCells = 1.4f;

    float cell = 0;
    Engine::Vec2 origin;  // bottom-left corner of cell (0, 0)
    Engine::PixelRect label;
    Engine::PixelRect buttons;

    static BoardLayout Fit(const Engine::PixelRect& safeArea, int rows, int columns);

    // The centre of a board position (fractional while a vehicle slides).
    Engine::Vec2 Centre(float row, float column) const {
        return {origin.x + (column + 0.5f) * cell, origin.y + (row + 0.5f) * cell};
    }
    Engine::PixelRect Board(int rows, int columns) const {
        return {origin.x, origin.y, cell * static_cast<float>(columns), cell * static_cast<float>(rows)};
    }
    Engine::PixelRect Cell(int row, int column) const {
        return {origin.x + static_cast<float>(column) * cell, origin.y + static_cast<float>(row) * cell, cell, cell};
    }
};

}  // namespace Kestrel::Frontends
