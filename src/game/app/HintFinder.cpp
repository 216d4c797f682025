#include "game/app/HintFinder.h"

#include "engine/data/EnumNames.h"
#include "game/app/BoardStateReader.h"
#include "game/movement/BoardSolver.h"

namespace Kestrel {

HintFinder::Hint HintFinder::Find(const LevelScene& scene) { return Find(BoardStateReader::Read(scene)); }

HintFinder::Hint HintFinder::Find(const BoardState& board) {
    Hint hint;
    if (board.IsCleared()) {
        hint.kind = Kind::Cleared;
        hint.message = "The board is clear";
        return hint;
    }
    BoardSolver::Options options;
    options.maxStates = kStateBudget;
    const BoardSolver::Answer answer = BoardSolver::Solve(board, options);
    switch (answer.verdict) {
        case BoardSolver::Verdict::Solved: {
            hint.kind = Kind::Swipe;
            hint.swipe = answer.swipes.front();
            hint.swipesLeft = static_cast<int>(answer.swipes.size());
            const std::string_view name = Engine::EnumName(hint.swipe);
            hint.message = std::string("Hint: swipe ").append(name).append(" (")
                               .append(std::to_string(hint.swipesLeft)).append(hint.swipesLeft == 1 ? " swipe" : " swipes")
                               .append(" to go)");
            break;
        }
        case BoardSolver::Verdict::CannotBeFinished:
            hint.kind = Kind::Restart;
            hint.message = "This board can no longer be cleared: restart the level";
            break;
        case BoardSolver::Verdict::OutOfBudget:
            hint.kind = Kind::TooLarge;
            hint.message = "No hint for this board";
            break;
    }
    return hint;
}

}  // namespace Kestrel
