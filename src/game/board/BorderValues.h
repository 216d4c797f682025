#pragma once

// The world extents of a board's ground tiles.

namespace Kestrel {

// The world extents of a board's ground tiles: rows follow world z, columns world x.
struct BorderValues {
    float maxRow = 0;
    float maxColumn = 0;
    float minRow = 0;
    float minColumn = 0;
};

}  // namespace Kestrel
