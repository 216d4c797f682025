#pragma once

// The wall test of the slide, written once: the ground tiles and every value
// board of the level tools ask these two questions of a wall mask.

#include "game/board/MoveDirection.h"

namespace Kestrel {

// A move in `moving` enters the cell through a fence (the cell's near wall).
constexpr bool HasNearWall(int wallMask, MoveDirection moving) { return HasAllBits(wallMask, moving); }

// A move in `moving` leaves the cell through a fence (its far wall): a
// vehicle standing there cannot leave in that direction.
constexpr bool HasFarWall(int wallMask, MoveDirection moving) {
    return HasAllBits(wallMask, OppositeDirection(moving));
}

}  // namespace Kestrel
