#pragma once

// Writes a level file (content/levels/*.json) in the layout designers keep by
// hand: one line per fence, exit and vehicle, keys in the reader's order.
// What the reader reads back is the same LevelFile.

#include <string>

#include "game/board/LevelFile.h"

namespace Kestrel::Tools {

class LevelFileWriter {
public:
    static std::string Write(const LevelFile& level);
};

}  // namespace Kestrel::Tools
