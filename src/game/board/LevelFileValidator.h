#pragma once

// The rules a level file must keep so the map builder derives the board the designer wrote.

#include <string>

#include "game/board/LevelFile.h"

namespace Kestrel {

// The rules a well-formed level file must still keep so that the map builder
// derives exactly the board the designer wrote: every cell on the board, at
// most one thing of a kind per cell, nothing standing on a hole, and no edge
// row or column made only of holes (the builder would trim it and shift every
// position). Throws LevelFileError for the first fault, in the order holes,
// fences, exits, vehicles.
class LevelFileValidator {
public:
    static void Check(const LevelFile& level, const std::string& fileName);
};

}  // namespace Kestrel
