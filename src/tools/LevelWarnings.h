#pragma once

// What a designer wants to hear about a level that the reader accepts: a
// vehicle colour no exit takes, an exit no vehicle of its colour can ever
// reach, a level that cannot be finished. Each warning names its place in the
// file (a JSON pointer; empty for the whole level). Exits are judged over
// every board state the level can reach, so that warning is given only when
// the search saw all of them within its budget; a search that gave up says
// what it could not tell.

#include <cstddef>
#include <string>
#include <vector>

#include "game/board/LevelFile.h"

namespace Kestrel::Tools {

struct LevelWarning {
    std::string place;
    std::string text;
};

class LevelWarnings {
public:
    static constexpr std::size_t kStateBudget = 1'000'000;

    // A search that gives up before it can tell says so, as a warning too.
    static std::vector<LevelWarning> Find(const LevelFile& level, std::size_t stateBudget = kStateBudget);
};

}  // namespace Kestrel::Tools
