/*
 * Splits a safe area into a label band, a board area and a buttons band, then centres the largest
 * square cells that fit in what is left.
 */
#include "frontends/common/BoardLayout.h"

#include <algorithm>

namespace Kestrel::Frontends {

BoardLayout BoardLayout::Fit(const Engine::PixelRect& safeArea, int rows, int columns) {
    BoardLayout layout;
    const float labelHeight = safeArea.height * kLabelShare;
    layout.label = {safeArea.x, safeArea.y + safeArea.height - labelHeight, safeArea.width, labelHeight};
    const float buttonsHeight = safeArea.height * kButtonsShare;
    layout.buttons = {safeArea.x, safeArea.y, safeArea.width, buttonsHeight};
    const float boardBottom = safeArea.y + buttonsHeight;
    const float boardHeight = safeArea.height - labelHeight - buttonsHeight;
    const float across = static_cast<float>(std::max(columns, 1)) + 2 * kMarginCells;
    const float down = static_cast<float>(std::max(rows, 1)) + 2 * kMarginCells;
    // An 8 x 8 board in a 1080 x 2000 area at (0, 0) has 1560 pixels of height left, so the cell
    // is min(1080 / 10.8, 1560 / 10.8) = 100 and the origin is (140, 580).
    layout.cell = std::max(0.0f, std::min(safeArea.width / across, boardHeight / down));
    layout.origin = {safeArea.x + (safeArea.width - layout.cell * static_cast<float>(columns)) / 2,
                     boardBottom + (boardHeight - layout.cell * static_cast<float>(rows)) / 2};
    return layout;
}

}  // namespace Kestrel::Frontends
