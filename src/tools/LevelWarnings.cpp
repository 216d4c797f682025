/*
 * Gathers warnings in two stages: a plain comparison of vehicle and exit colours, then solver runs
 * on the whole board. The first run tells whether the level can be finished, and replaying its
 * solution marks the exits it uses. Only a solved level with unmarked exits pays for a second,
 * exhaustive run under the same budget. Exit warnings need a complete search; one that ran out
 * yields a warning of its own.
 */
#include "tools/LevelWarnings.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/data/EnumNames.h"
#include "game/board/BoardState.h"
#include "game/movement/BoardSlide.h"
#include "game/movement/BoardSolver.h"

namespace Kestrel::Tools {

std::vector<LevelWarning> LevelWarnings::Find(const LevelFile& level, std::size_t stateBudget) {
    std::vector<LevelWarning> warnings;
    std::set<ColorType> exitColors;
    for (const auto& exit : level.exits) exitColors.insert(exit.color);
    std::set<ColorType> told;
    for (std::size_t i = 0; i < level.vehicles.size(); ++i) {
        const ColorType color = level.vehicles[i].color;
        // One warning per colour, placed at its first vehicle: if vehicles 1 and 4 share a colour
        // without an exit, only /vehicles/1 is reported.
        if (exitColors.count(color) || !told.insert(color).second) continue;
        warnings.push_back({"/vehicles/" + std::to_string(i),
                            std::string("no exit takes ").append(Engine::EnumName(color)).append(" vehicles")});
    }

    // Exits the shortest solution uses are reachable; only when some exit is
    // left over does the search go through every reachable state.
    const BoardState board = BoardState::FromLevel(level);
    BoardSolver::Options options;
    options.maxStates = stateBudget;
    BoardSolver::Answer answer = BoardSolver::Solve(board, options);
    std::vector<bool> used(level.exits.size(), false);
    // Proving that a level cannot be finished takes a visit to all its reachable states, so the
    // exit use of that run is already complete.
    bool sawEverything = answer.verdict == BoardSolver::Verdict::CannotBeFinished;
    std::optional<std::size_t> gaveUpAfter;  // states seen by a search that ran out of its budget
    if (answer.verdict == BoardSolver::Verdict::OutOfBudget) gaveUpAfter = answer.states;
    if (answer.verdict == BoardSolver::Verdict::Solved) {
        BoardSlide slide(board);
        for (MoveDirection swipe : answer.swipes) {
            slide.Play(swipe);
            // Vehicles are numbered from 1, while exit indices start at 0 and a negative one means
            // no exit took the vehicle.
            for (int vehicle = 1; vehicle <= slide.Board().VehicleCount(); ++vehicle)
                if (const int exit = slide.ExitTaking(vehicle); exit >= 0) used[static_cast<std::size_t>(exit)] = true;
        }
        if (std::find(used.begin(), used.end(), false) != used.end()) {
            options.exploreAll = true;
            const BoardSolver::Answer all = BoardSolver::Solve(board, options);
            // An empty exitsUsed is taken as a search that stopped early, and its state count then
            // goes into the closing warning.
            sawEverything = all.verdict == BoardSolver::Verdict::Solved && !all.exitsUsed.empty();
            if (sawEverything)
                used = all.exitsUsed;
            else
                gaveUpAfter = all.states;
        }
    } else if (sawEverything) {
        used = answer.exitsUsed;
    }
    // Without a full search, an unmarked exit may merely not have been met yet.
    if (sawEverything) {
        for (std::size_t i = 0; i < level.exits.size() && i < used.size(); ++i) {
            if (used[i]) continue;
            warnings.push_back({"/exits/" + std::to_string(i),
                                std::string("no ").append(Engine::EnumName(level.exits[i].color))
                                    .append(" vehicle can ever reach this exit")});
        }
    }
    if (answer.verdict == BoardSolver::Verdict::CannotBeFinished)
        warnings.push_back({"", "the level cannot be finished (" + std::to_string(answer.states) + " states)"});
    // Silence would read as a level with nothing to fear.
    if (gaveUpAfter)
        warnings.push_back({"", std::string(answer.verdict == BoardSolver::Verdict::Solved
                                                ? "whether every exit can be reached"
                                                : "whether the level can be finished") +
                                    " is not known: the search gave up after " + std::to_string(*gaveUpAfter) +
                                    " states"});
    return warnings;
}

}  // namespace Kestrel::Tools
