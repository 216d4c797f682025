/*
 * Checks the board solver against independent ways of getting the same answer: playing swipes one
 * by one, a second search that uses the rules as written, and small boards worked out by hand.
 * Random boards come from generators with fixed seeds, so a failing round can be repeated. The
 * helpers draw a board, play a list of swipes on a copy and try out all lists of one length.
 * Further tests set limits on states and bytes and check that the search stops within them, and
 * the last one checks the slide rules that the playing relies on.
 */
#include "game/movement/BoardSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/board/BoardState.h"
#include "game/movement/BoardSlide.h"

namespace Kestrel {
namespace {

using Engine::Vec2i;

// SomeSequenceClears picks from this table with two bits and RandomSmallBoard with below(4), so it
// needs exactly four entries. Reordering them changes which boards a seed draws.
constexpr MoveDirection kSwipes[4] = {MoveDirection::Up, MoveDirection::Right, MoveDirection::Down, MoveDirection::Left};

std::string Letters(const std::vector<MoveDirection>& swipes) {
    std::string text;
    for (MoveDirection swipe : swipes) text.push_back(SwipeLetter(swipe));
    return text;
}

// The board is passed by value, so the caller can try many lists from the same start. Only the
// position after the last swipe is judged, and an empty list asks whether the board is cleared
// already.
bool Clears(BoardState board, const std::vector<MoveDirection>& swipes) {
    for (MoveDirection swipe : swipes) PlaySwipe(board, swipe);
    return board.IsCleared();
}

// Every sequence of `length` swipes, tried one by one: does any empty the board?
bool SomeSequenceClears(const BoardState& board, int length) {
    std::vector<MoveDirection> swipes(static_cast<std::size_t>(length));
    // Two bits per swipe make 4^length codes: 1024 for five swipes, and a single code, the empty
    // list, for length 0.
    for (long code = 0, count = 1L << (2 * length); code < count; ++code) {
        // Swipe i sits in bits 2i and 2i+1. With length 2, code 6 is binary 01 10: the low pair 2
        // gives Down first, then the pair 1 gives Right.
        for (int i = 0; i < length; ++i) swipes[static_cast<std::size_t>(i)] = kSwipes[(code >> (2 * i)) & 3];
        if (Clears(board, swipes)) return true;
    }
    return false;
}

// Draws 2 or 3 rows by 2 to 4 columns, small enough to try all short sequences. A draw that hits
// an unsuitable cell is dropped and not repeated, so the loop counts below are upper limits and a
// board may end up without exits or vehicles.
BoardState RandomSmallBoard(std::mt19937& random) {
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    BoardState board(2 + below(2), 2 + below(3), below(2) == 0);
    // Free means no hole, no exit and no vehicle. Fences do not count, so exits and vehicles may
    // share a cell with one. Holes and exits are placed before the vehicles so that this test can
    // keep them apart.
    auto free = [&](Vec2i c) {
        if (board.IsHole(c) || board.ExitIndexAt(c) >= 0) return false;
        for (const auto& v : board.Vehicles())
            if (v.cell == c) return false;
        return true;
    };
    auto cell = [&] { return Vec2i{below(board.Rows()), below(board.Columns())}; };
    if (below(3) == 0)
        if (Vec2i c = cell(); free(c)) board.SetHole(c);
    for (int i = 1 + below(2); i > 0; --i)
        if (Vec2i c = cell(); free(c)) board.AddExit({c, static_cast<ColorType>(below(2)), kSwipes[below(4)], 1});
    // The shift sets one of the four lowest bits, so each fence added here stands on a single side
    // of its cell.
    for (int i = below(4); i > 0; --i)
        if (Vec2i c = cell(); !board.IsHole(c)) board.AddFence(c, static_cast<Wall>(1 << below(4)));
    for (int i = 1 + below(3); i > 0; --i)
        if (Vec2i c = cell(); free(c)) board.AddVehicle(static_cast<ColorType>(below(2)), c);
    return board;
}

// The breadth-first answer is a solution, and no shorter sequence of swipes
// exists: every shorter one is tried. A board it calls unfinishable has no
// solution of up to five swipes either.
TEST(BoardSolverTest, AnswersAreShortestByExhaustingEverySequenceOnSmallBoards) {
    std::mt19937 random(15);
    int solved = 0, unfinishable = 0;
    for (int round = 0; round < 300; ++round) {
        const BoardState board = RandomSmallBoard(random);
        // All vehicle draws may have been dropped, and an empty board would say nothing about the
        // search.
        if (board.Vehicles().empty()) continue;
        const BoardSolver::Answer answer = BoardSolver::Solve(board);
        if (answer.verdict == BoardSolver::Verdict::Solved) {
            const int length = static_cast<int>(answer.swipes.size());
            // Longer answers are left unchecked and uncounted, since the number of sequences to
            // try grows fourfold with each swipe.
            if (length > 5) continue;
            ++solved;
            EXPECT_TRUE(Clears(board, answer.swipes)) << Letters(answer.swipes);
            // An answer of no swipes has nothing shorter, and a length of -1 would be an invalid
            // shift count in SomeSequenceClears.
            if (length > 0) {
                // One length is enough as long as a cleared board stays cleared: a shorter
                // solution could be padded with extra swipes up to length - 1 and would be found
                // there.
                EXPECT_FALSE(SomeSequenceClears(board, length - 1)) << "round " << round;
            }
        } else {
            // Boards this small have to be searched to the end, so running out of budget is a
            // failure here too.
            ASSERT_EQ(answer.verdict, BoardSolver::Verdict::CannotBeFinished);
            ++unfinishable;
            for (int length = 1; length <= 5; ++length) EXPECT_FALSE(SomeSequenceClears(board, length)) << "round " << round;
        }
    }
    // Without these lower limits the test could pass while the rounds were being skipped or fell
    // on one side only.
    EXPECT_GT(solved, 25) << "the draw should give many solvable boards";
    EXPECT_GT(unfinishable, 10) << "and some that cannot be finished";
}

// The bit-board search and the search with the rules as written see the same
// states in the same order: same verdict, answer, state count and exits.
TEST(BoardSolverTest, TheBitBoardFormFindsWhatTheRulesAsWrittenFind) {
    std::mt19937 random(48);
    for (int round = 0; round < 300; ++round) {
        BoardState board = RandomSmallBoard(random);
        // More vehicles than the exhaustive test can afford, in trains.
        for (int column = 0; column < board.Columns(); ++column) {
            const Vec2i cell{0, column};
            const bool free = !board.IsHole(cell) && board.ExitIndexAt(cell) < 0 &&
                              std::none_of(board.Vehicles().begin(), board.Vehicles().end(),
                                           [&](const BoardState::Vehicle& v) { return v.cell == cell; });
            if (free && random() % 2 == 0) board.AddVehicle(static_cast<ColorType>(random() % 2), cell);
        }
        BoardSolver::Options options;
        // Even rounds explore everything and odd ones do not, so both ways of searching are
        // compared.
        options.exploreAll = round % 2 == 0;
        BoardSolver::Options asWritten = options;
        asWritten.rulesAsWritten = true;
        const BoardSolver::Answer fast = BoardSolver::Solve(board, options);
        const BoardSolver::Answer slow = BoardSolver::Solve(board, asWritten);
        EXPECT_EQ(fast.verdict, slow.verdict) << "round " << round;
        EXPECT_EQ(Letters(fast.swipes), Letters(slow.swipes)) << "round " << round;
        EXPECT_EQ(fast.states, slow.states) << "round " << round;
        EXPECT_EQ(fast.exitsUsed, slow.exitsUsed) << "round " << round;
    }
}

TEST(BoardSolverTest, VehiclesOfOneColourAreInterchangeable) {
    // Two red vehicles swapped are the same board: the search sees one state.
    BoardState board(1, 4, false);
    // In this single row with the vehicles at the left end, only a swipe to the right moves
    // anything, and it takes both out. The two states are thus the start and the empty board.
    board.AddExit({{0, 3}, ColorType::Red, MoveDirection::Right, 2});
    board.AddVehicle(ColorType::Red, {0, 0});
    board.AddVehicle(ColorType::Red, {0, 1});
    const BoardSolver::Answer answer = BoardSolver::Solve(board);
    ASSERT_EQ(answer.verdict, BoardSolver::Verdict::Solved);
    EXPECT_EQ(Letters(answer.swipes), "R");
    EXPECT_EQ(answer.states, 2u);
}

TEST(BoardSolverTest, TheBudgetStopsTheSearchAndSaysSo) {
    BoardState board(6, 6, false);
    board.AddExit({{5, 5}, ColorType::Red, MoveDirection::Up, 1});
    // Six vehicles fill the top row and two begin the next. They have three colours and the only
    // exit is red, so the search cannot end early with a solution and has to run into its budget.
    for (int i = 0; i < 8; ++i) board.AddVehicle(static_cast<ColorType>(i % 3), {i / 6, i % 6});
    for (std::size_t budget : {1u, 2u, 10u, 57u}) {
        BoardSolver::Options options;
        options.maxStates = budget;
        const BoardSolver::Answer answer = BoardSolver::Solve(board, options);
        EXPECT_EQ(answer.verdict, BoardSolver::Verdict::OutOfBudget) << budget;
        EXPECT_EQ(answer.states, budget) << "the search sees exactly its budget of states";
    }
}

// The largest board a level may be: 50 x 50 cells, 256 vehicles of seven
// colours, each state over 500 bytes.
BoardState LargestBoard() {
    BoardState board(50, 50, false);
    board.AddExit({{49, 49}, ColorType::Red, MoveDirection::Up, 64});
    // A grid of 16 by 16 with a spacing of three: vehicle 255 stands at (45, 45), so no two share
    // a cell and the exit at (49, 49) stays free.
    for (int i = 0; i < 256; ++i) board.AddVehicle(static_cast<ColorType>(i % 7), {(i / 16) * 3, (i % 16) * 3});
    return board;
}

TEST(BoardSolverTest, TheSearchHoldsNoMoreMemoryThanItsBudgetAndSaysItGaveUp) {
    const BoardState board = LargestBoard();
    std::size_t statesBefore = 0;
    for (std::size_t budget : {std::size_t{256} << 10, std::size_t{768} << 10}) {
        BoardSolver::Options options;
        options.maxBytes = budget;
        const BoardSolver::Answer answer = BoardSolver::Solve(board, options);
        EXPECT_EQ(answer.verdict, BoardSolver::Verdict::OutOfBudget) << budget;
        EXPECT_LE(answer.bytes, budget);
        // Blocks and the table grow in small steps: the budget is used, not left mostly idle.
        EXPECT_GT(answer.bytes, budget / 4 * 3);
        EXPECT_GT(answer.states, statesBefore) << "a larger budget sees more states";
        // For the first budget of 262144 bytes this means fewer than 524 states. A higher count
        // would mean that some of the memory is missing from the sum in bytes.
        EXPECT_LT(answer.states, budget / 500) << "each state takes more than 500 bytes";
        // The next pass compares with this count, so the budgets have to be listed in rising
        // order.
        statesBefore = answer.states;
    }
}

TEST(BoardSolverTest, ABudgetTooSmallForTheFirstStateGivesUpAtOnce) {
    BoardSolver::Options options;
    options.maxBytes = 1000;
    const BoardSolver::Answer answer = BoardSolver::Solve(LargestBoard(), options);
    EXPECT_EQ(answer.verdict, BoardSolver::Verdict::OutOfBudget);
    // The start itself is not counted when it does not fit, unlike a budget of one state, which
    // counts it.
    EXPECT_EQ(answer.states, 0u);
    EXPECT_LE(answer.bytes, 1000u);
}

TEST(BoardSolverTest, ExploringEverythingTellsWhichExitsCanBeReached) {
    // The blue exit faces into a fence no vehicle can pass.
    BoardState board(1, 4, false);
    board.AddExit({{0, 3}, ColorType::Red, MoveDirection::Right, 1});
    board.AddExit({{0, 0}, ColorType::Blue, MoveDirection::Left, 1});
    board.AddFence({0, 1}, Wall::Left);
    board.AddVehicle(ColorType::Red, {0, 2});
    board.AddVehicle(ColorType::Blue, {0, 1});
    BoardSolver::Options options;
    options.exploreAll = true;
    const BoardSolver::Answer answer = BoardSolver::Solve(board, options);
    EXPECT_EQ(answer.verdict, BoardSolver::Verdict::CannotBeFinished);
    // The flags follow the order in which the exits were added, red first. The red vehicle can
    // leave, but the fence on the left side of (0, 1) holds the blue one, so one exit is used
    // although the board cannot be finished.
    EXPECT_EQ(answer.exitsUsed, (std::vector<bool>{true, false}));
}

// The red leader leaves from column 2 through the exit in column 4. The blue one cannot use a red
// exit and stops in column 3, and the last red one is held up behind it in column 2. A vehicle
// that left keeps its place in the list with onBoard false, so the indices still match the order
// of adding.
TEST(BoardSlideTest, ATrainFollowsItsLeaderOutOfTheExit) {
    for (bool ramp : {false, true}) {
        BoardState board(1, 5, ramp);
        board.AddExit({{0, 4}, ColorType::Red, MoveDirection::Right, 3});
        board.AddVehicle(ColorType::Red, {0, 0});
        board.AddVehicle(ColorType::Blue, {0, 1});
        board.AddVehicle(ColorType::Red, {0, 2});
        EXPECT_TRUE(PlaySwipe(board, MoveDirection::Right));
        EXPECT_FALSE(board.Vehicles()[2].onBoard) << "ramp " << ramp;
        EXPECT_TRUE(board.Vehicles()[1].onBoard);
        EXPECT_EQ(board.Vehicles()[1].cell, Vec2i(0, 3)) << "the blue one waits in front of the exit, ramp " << ramp;
        EXPECT_EQ(board.Vehicles()[0].cell, Vec2i(0, 2)) << "ramp " << ramp;
        EXPECT_FALSE(PlaySwipe(board, MoveDirection::Right)) << "nothing moves any more";
    }
}

}  // namespace
}  // namespace Kestrel
