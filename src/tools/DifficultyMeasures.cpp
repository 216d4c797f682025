#include "tools/DifficultyMeasures.h"

#include <cstdint>
#include <vector>

namespace Kestrel::Tools {

namespace {

// Expansions between two progress reports: a small slice of a second.
constexpr std::size_t kSlice = 1u << 16;

// Which states can still reach the empty board: a breadth-first search
// backwards from it over the links turned round (in compressed rows).
std::vector<bool> CanBeEmptied(const std::vector<std::uint32_t>& links, std::size_t states, std::uint32_t cleared) {
    std::vector<std::uint32_t> start(states + 1, 0);
    for (std::uint32_t to : links) ++start[to + 1];
    for (std::size_t s = 0; s < states; ++s) start[s + 1] += start[s];
    std::vector<std::uint32_t> from(links.size());
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < links.size(); ++i) from[fill[links[i]]++] = static_cast<std::uint32_t>(i / 4);
    std::vector<bool> alive(states, false);
    std::vector<std::uint32_t> queue{cleared};
    alive[cleared] = true;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::uint32_t s = queue[next];
        for (std::uint32_t i = start[s]; i < start[s + 1]; ++i) {
            if (alive[from[i]]) continue;
            alive[from[i]] = true;
            queue.push_back(from[i]);
        }
    }
    return alive;
}

// The chance of reaching the empty board within `horizon` swipes, each one
// of the four with chance 1/4, from the start (state 0): clear[k][s] is that
// chance from s with k swipes left; clear[0][s] is 1 only for the empty
// board, which stays empty (its swipes lead back to it), and clear[k][s] is
// the mean of clear[k-1] over the four successors of s. Two rows suffice.
double RandomClear(const std::vector<std::uint32_t>& links, std::size_t states, std::uint32_t cleared, int horizon) {
    std::vector<double> left(states, 0.0), next(states, 0.0);
    left[cleared] = 1.0;
    for (int k = 1; k <= horizon; ++k) {
        for (std::size_t s = 0; s < states; ++s) {
            const std::uint32_t* to = &links[4 * s];
            next[s] = (left[to[0]] + left[to[1]] + left[to[2]] + left[to[3]]) / 4.0;
        }
        next[cleared] = 1.0;
        left.swap(next);
    }
    return left[0];
}

}  // namespace

DifficultyMeasures::Measures DifficultyMeasures::Measure(const BoardState& board, BoardSolver::Options options,
                                                         const Progress& progress) {
    options.exploreAll = true;
    options.keepLinks = true;
    BoardSearch search(board, options);
    while (!search.Step(kSlice))
        if (progress) progress(search.StatesSeen());
    const BoardSolver::Answer& answer = search.Result();
    Measures measures;
    measures.verdict = answer.verdict;
    measures.states = answer.states;
    if (answer.verdict != BoardSolver::Verdict::Solved || answer.links.size() != 4 * answer.states) {
        // A solution found before the budget ran out is not the whole graph.
        if (answer.verdict == BoardSolver::Verdict::Solved) measures.verdict = BoardSolver::Verdict::OutOfBudget;
        return measures;
    }
    measures.fewestSwipes = static_cast<int>(answer.swipes.size());
    const std::vector<bool> alive = CanBeEmptied(answer.links, answer.states, answer.clearedState);
    std::size_t dead = 0;
    for (std::size_t s = 0; s < answer.states; ++s) dead += alive[s] ? 0 : 1;
    measures.deadShare = static_cast<double>(dead) / static_cast<double>(answer.states);
    for (int k = 0; k < 4; ++k) measures.lockingFirstSwipes += alive[answer.links[static_cast<std::size_t>(k)]] ? 0 : 1;
    measures.horizon = kHorizonPerSwipe * measures.fewestSwipes;
    measures.randomClear = RandomClear(answer.links, answer.states, answer.clearedState, measures.horizon);
    measures.score = Score(measures.fewestSwipes, measures.deadShare, measures.lockingFirstSwipes, measures.randomClear);
    return measures;
}

double DifficultyMeasures::Score(int fewestSwipes, double deadShare, int lockingFirstSwipes, double randomClear) {
    return fewestSwipes * (1.0 + deadShare) + 2.0 * lockingFirstSwipes + 10.0 * (1.0 - randomClear);
}

}  // namespace Kestrel::Tools
