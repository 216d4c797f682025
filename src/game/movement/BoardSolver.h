#pragma once

// Finds the fewest swipes that empty a value board: a breadth-first search
// over board states with the game's slide rules (BoardSlide), duplicates
// removed. Vehicles of one colour are interchangeable, so a state is the set
// of cells per colour: on boards of up to 256 cells with fewer than 64
// columns one cell mask per colour, played in bit-board form (BitBoardSlide),
// unless those masks would take more than 64 bytes and twice the lists;
// otherwise the sorted list of cells per colour (one byte per vehicle on
// boards of up to 255 cells, two otherwise), played by BoardSlide. Either way
// the states, their order and so the answer are the same. States are kept in
// blocks that never move and found again through an open-addressing hash set
// of their indices with hash bits. Memory per state is the encoding plus 25
// to 41 bytes (a 256-vehicle board on 2,500 cells: about 550), so a search
// is bounded by bytes as well as by states; time per state is four swipes.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game/board/BoardState.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

class BoardSolver {
public:
    enum class Verdict {
        Solved,           // swipes is a shortest solution
        CannotBeFinished, // every reachable state was seen; none is empty
        OutOfBudget,      // the search stopped at its budget of states or of memory
    };
    struct Answer {
        Verdict verdict = Verdict::OutOfBudget;
        std::vector<MoveDirection> swipes;
        std::size_t states = 0;  // distinct board states seen
        std::size_t bytes = 0;   // the memory the search held at its end
        // Per exit of the board: some reachable state had a vehicle leave
        // through it. Complete only when the search saw every state.
        std::vector<bool> exitsUsed;
        // With Options::keepLinks and every state seen: for each state, in
        // the order found (the start first), the state each swipe of
        // kSwipes leads to, four per state; a swipe that moves nothing
        // leads back to its own state. Empty otherwise.
        std::vector<std::uint32_t> links;
        // The state with no vehicle left, when it was seen.
        std::uint32_t clearedState = kNoState;
    };
    static constexpr std::uint32_t kNoState = std::numeric_limits<std::uint32_t>::max();
    // The memory a search may hold unless told otherwise: what the level
    // tools, the hint and the dead-end warnings all stay within.
    static constexpr std::size_t kMemoryBudget = std::size_t{1} << 30;

    struct Options {
        std::size_t maxStates = 4'000'000;
        // The states, their links and the table that finds them, counted
        // before they grow (the old table while the new one is filled too).
        std::size_t maxBytes = kMemoryBudget;
        // Keep searching after a solution is found, to learn exitsUsed.
        bool exploreAll = false;
        // Search with the slide rules as written (BoardSlide) even where the
        // bit-board form would do: slower, for tests that compare the two.
        bool rulesAsWritten = false;
        // Keep every state's four successors (Answer::links), counted in
        // the memory budget; with exploreAll, for measures over the whole
        // graph of reachable states.
        bool keepLinks = false;
    };

    // The order in which swipes are tried; the first shortest solution in
    // this order is the answer, so it is stable across runs.
    static constexpr MoveDirection kSwipes[4] = {MoveDirection::Up, MoveDirection::Right, MoveDirection::Down,
                                                MoveDirection::Left};

    static Answer Solve(const BoardState& board);
    static Answer Solve(const BoardState& board, const Options& options);
};

// The same search taken a slice at a time, so a game can spread it over
// frames: each Step expands at most the given number of states.
class BoardSearch {
public:
    BoardSearch(const BoardState& board, const BoardSolver::Options& options);
    ~BoardSearch();
    BoardSearch(const BoardSearch&) = delete;
    BoardSearch& operator=(const BoardSearch&) = delete;

    // Answers true once the answer is known (and from then on).
    bool Step(std::size_t expansions);
    bool IsDone() const;
    // The states seen so far, for a progress line.
    std::size_t StatesSeen() const;
    // Valid once done.
    const BoardSolver::Answer& Result() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// A swipe as its letter (U, R, D, L) and back; None for any other letter.
char SwipeLetter(MoveDirection swipe);
MoveDirection SwipeOfLetter(char letter);

}  // namespace Kestrel
