#pragma once

// What makes a level feel hard, measured over the whole graph of its
// reachable states (the solver's own search with every state's four
// successors kept): how many states there are, the fewest swipes, how much
// of the graph is a trap (no way left to empty the board), how many of the
// four first swipes walk into one, and how likely swiping at random is to
// clear the board within four times the fewest swipes, computed exactly.
// One felt-difficulty score is built from them (Score).

#include <cstddef>
#include <functional>

#include "game/board/BoardState.h"
#include "game/movement/BoardSolver.h"

namespace Kestrel::Tools {

class DifficultyMeasures {
public:
    struct Measures {
        // Solved when every reachable state was seen and one is empty; the
        // measures below are known only then.
        BoardSolver::Verdict verdict = BoardSolver::Verdict::OutOfBudget;
        std::size_t states = 0;        // reachable board states, the start and the empty board included
        int fewestSwipes = 0;
        double deadShare = 0;          // of the reachable states, those from which the board cannot be emptied
        int lockingFirstSwipes = 0;    // of the four first swipes, those into such a state
        int horizon = 0;               // 4 x fewestSwipes
        double randomClear = 0;        // chance that uniformly random swipes empty the board within horizon
        double score = 0;              // Score() of the above
    };

    // How many random swipes are allowed per swipe of the shortest solution.
    static constexpr int kHorizonPerSwipe = 4;

    // Called now and then during the search with the states seen so far.
    using Progress = std::function<void(std::size_t states)>;

    // The search stays within the options' budgets (exploreAll and
    // keepLinks are set here); a graph that does not fit is OutOfBudget.
    static Measures Measure(const BoardState& board, BoardSolver::Options options, const Progress& progress = {});

    // The felt-difficulty score (docs/levels.md gives the formula and why).
    static double Score(int fewestSwipes, double deadShare, int lockingFirstSwipes, double randomClear);
};

}  // namespace Kestrel::Tools
