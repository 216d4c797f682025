#include "tools/LevelWarnings.h"

#include <set>

#include "engine/data/EnumNames.h"
#include "game/board/BoardState.h"
#include "game/movement/BoardSolver.h"

namespace Kestrel::Tools {

std::vector<LevelWarning> LevelWarnings::Find(const LevelFile& level) {
    std::vector<LevelWarning> warnings;
    std::set<ColorType> exitColors;
    for (const auto& exit : level.exits) exitColors.insert(exit.color);
    std::set<ColorType> told;
    for (std::size_t i = 0; i < level.vehicles.size(); ++i) {
        const ColorType color = level.vehicles[i].color;
        if (exitColors.count(color) || !told.insert(color).second) continue;
        warnings.push_back({"/vehicles/" + std::to_string(i),
                            std::string("no exit takes ").append(Engine::EnumName(color)).append(" vehicles")});
    }

    BoardSolver::Options options;
    options.maxStates = kStateBudget;
    options.exploreAll = true;
    const BoardSolver::Answer answer = BoardSolver::Solve(BoardState::FromLevel(level), options);
    const bool sawEverything = answer.verdict != BoardSolver::Verdict::OutOfBudget && !answer.exitsUsed.empty();
    if (sawEverything) {
        for (std::size_t i = 0; i < level.exits.size() && i < answer.exitsUsed.size(); ++i) {
            if (answer.exitsUsed[i]) continue;
            warnings.push_back({"/exits/" + std::to_string(i),
                                std::string("no ").append(Engine::EnumName(level.exits[i].color))
                                    .append(" vehicle can ever reach this exit")});
        }
    }
    if (answer.verdict == BoardSolver::Verdict::CannotBeFinished)
        warnings.push_back({"", "the level cannot be finished (" + std::to_string(answer.states) + " states)"});
    return warnings;
}

}  // namespace Kestrel::Tools
