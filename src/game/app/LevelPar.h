#pragma once

// LevelPar: the par of the level being played, the fewest swipes that empty its board.

#include <cstddef>
#include <memory>
#include <optional>

#include "game/movement/BoardSolver.h"

namespace Kestrel {

struct LevelFile;

// Searched from the level's file as it loads, a slice per frame so that no
// frame grows; the answer is wanted only when the level ends, and whatever
// is left of the search is done then. A level the search cannot settle
// within its budget has no par (and its finish earns no stars).
class LevelPar {
public:
    // States expanded per frame: a small share of a frame on the largest levels.
    static constexpr std::size_t kExpansionsPerFrame = 4000;
    static constexpr std::size_t kMaxStates = 1'000'000;

    void Start(const LevelFile& level);
    void Forget();
    void Step();
    // The par, finishing the search first; nothing without a level or a solution.
    std::optional<int> Par();

private:
    std::unique_ptr<BoardSearch> _search;
};

}  // namespace Kestrel
