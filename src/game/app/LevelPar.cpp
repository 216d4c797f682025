/*
 * Runs a board search in slices, one per Step call, and lets Par finish the rest in a blocking
 * loop before counting the solution's swipes.
 */
#include "game/app/LevelPar.h"

#include "game/board/BoardState.h"
#include "game/board/LevelFile.h"

namespace Kestrel {

void LevelPar::Start(const LevelFile& level) {
    BoardSolver::Options options;
    options.maxStates = kMaxStates;
    // Replaces any earlier search, finished or not, so Par answers for the newest level.
    _search = std::make_unique<BoardSearch>(BoardState::FromLevel(level), options);
}

void LevelPar::Forget() { _search.reset(); }

void LevelPar::Step() {
    if (_search && !_search->IsDone()) _search->Step(kExpansionsPerFrame);
}

std::optional<int> LevelPar::Par() {
    if (!_search) return std::nullopt;
    while (!_search->Step(kExpansionsPerFrame)) {
    }
    const BoardSolver::Answer& answer = _search->Result();
    if (answer.verdict != BoardSolver::Verdict::Solved) return std::nullopt;
    return static_cast<int>(answer.swipes.size());
}

}  // namespace Kestrel
