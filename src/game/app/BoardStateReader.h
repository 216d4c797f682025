#pragma once

// Reads the value board (BoardState) off a running level scene: ground and
// fences from the map builder's cells, exits from its exit list, the
// vehicles still on the board, and the ramp mode of the move handler. The
// vehicles keep the scene's file order; those that have left are marked so.

#include "game/app/LevelScene.h"
#include "game/board/BoardState.h"

namespace Kestrel {

class BoardStateReader {
public:
    // An empty board when the scene holds no map builder.
    static BoardState Read(const LevelScene& scene);
};

}  // namespace Kestrel
