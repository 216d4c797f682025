#pragma once

namespace Kestrel {

// A side of a tile (tile unrotated), used as a bit flag in a tile's wall
// mask. Each bit equals the MoveDirection of a move that enters the tile
// through that side (see MoveDirection.h).
enum class Wall : int {
    None = 0,
    Right = 1,  // +x
    Down = 2,   // -z
    Left = 4,   // -x
    Up = 8,     // +z
};

}  // namespace Kestrel
