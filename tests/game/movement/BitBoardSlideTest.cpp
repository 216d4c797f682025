/*
 * Holds the bit-board form of a swipe against BoardSlide, which serves as the reference.
 * RandomBoard draws a board, ExpectSameSuccessors walks from it through a few random swipes, and
 * ExpectSameSwipe compares both forms for each direction on the way; Describe puts the board into
 * the failure text. A last test fixes which boards Supports accepts, a condition the random boards
 * have to meet before a BitBoardSlide is built.
 */
#include "game/movement/BitBoardSlide.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/BoardState.h"
#include "game/movement/BoardSlide.h"
#include "game/movement/BoardSolver.h"

namespace Kestrel {
namespace {

using Engine::Vec2i;

constexpr MoveDirection kSwipes[4] = {MoveDirection::Up, MoveDirection::Right, MoveDirection::Down, MoveDirection::Left};

// A random board with everything the rules care about: holes, fences on any
// sides, exits anywhere facing any way (or none), two exits of one colour,
// trains of vehicles in a line, up to three colours and either exit mode.
// Sizes run from a single cell to 256 cells, so every mask width is used.
BoardState RandomBoard(std::mt19937& random) {
    // Gives 0 to n - 1. A bound of 0 would divide by zero, hence the added 1 wherever the bound
    // comes from a division.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int rows = 1 + below(16);
    const int columns = 1 + below(16);
    BoardState board(rows, columns, below(2) == 0);
    const int cells = rows * columns;
    auto cell = [&] { return Vec2i{below(rows), below(columns)}; };
    // Refuses holes, exits and taken cells, the same places where Supports accepts no vehicle.
    // Contains comes first, so the later questions are asked only about cells on the board.
    auto free = [&](Vec2i c) {
        if (!board.Contains(c) || board.IsHole(c) || board.ExitIndexAt(c) >= 0) return false;
        for (const auto& v : board.Vehicles())
            if (v.cell == c) return false;
        return true;
    };
    // On an 8 x 8 board this makes 0 to 8 draws. The same cell may come up twice, so there can be
    // fewer holes than draws.
    for (int i = below(cells / 8 + 1); i > 0; --i) board.SetHole(cell());
    for (int i = below(cells / 3 + 1); i > 0; --i) board.AddFence(cell(), static_cast<Wall>(1 + below(15)));
    const int colors = 1 + below(3);
    for (int i = 1 + below(4); i > 0; --i) {
        const Vec2i c = cell();
        // Keeps a cell from getting a second exit.
        if (board.ExitIndexAt(c) >= 0) continue;
        // About one exit in eight has no direction.
        const MoveDirection direction = below(8) == 0 ? MoveDirection::None : kSwipes[below(4)];
        board.AddExit({c, static_cast<ColorType>(below(colors)), direction, 2});
        // Now and then a second exit goes into the next column with the same direction. Its colour
        // is drawn separately, so it may or may not match the first.
        if (below(3) == 0 && board.Contains(c + Vec2i{0, 1}) && board.ExitIndexAt(c + Vec2i{0, 1}) < 0)
            board.AddExit({c + Vec2i{0, 1}, static_cast<ColorType>(below(colors)), direction, 2});
    }
    for (int train = below(cells / 4 + 2); train > 0; --train) {
        Vec2i c = cell();
        const Vec2i step = BoardStepOf(kSwipes[below(4)]);
        // A train ends early at the first cell that is not free, so it may be shorter than drawn
        // or even empty.
        for (int length = 1 + below(4); length > 0 && free(c); --length, c += step)
            board.AddVehicle(static_cast<ColorType>(below(colors)), c);
    }
    return board;
}

// Lists all that is needed to set up the failing board by hand: cells as row and column, colours,
// directions and walls as numbers. Vehicles that have left are not shown.
std::string Describe(const BoardState& board) {
    std::ostringstream text;
    text << board.Rows() << "x" << board.Columns() << (board.RampExits() ? " ramp" : "") << "; holes";
    for (int i = 0; i < board.CellCount(); ++i)
        if (board.IsHole(board.CellOf(i))) text << " (" << board.CellOf(i).x << "," << board.CellOf(i).y << ")";
    text << "; walls";
    for (int i = 0; i < board.CellCount(); ++i)
        if (board.WallsAt(board.CellOf(i)) != 0)
            text << " (" << board.CellOf(i).x << "," << board.CellOf(i).y << " " << board.WallsAt(board.CellOf(i)) << ")";
    text << "; exits";
    for (const auto& e : board.Exits())
        text << " (" << e.cell.x << "," << e.cell.y << " c" << static_cast<int>(e.color) << " d"
             << static_cast<int>(e.direction) << ")";
    text << "; vehicles";
    for (const auto& v : board.Vehicles())
        if (v.onBoard) text << " (" << v.cell.x << "," << v.cell.y << " c" << static_cast<int>(v.color) << ")";
    return text.str();
}

// One swipe on `board` both ways: the rules as written (BoardSlide) and the
// bit-board form must agree on every colour's cells, on whether anything
// changed and on which exits took vehicles.
template <int Words>
void ExpectSameSwipe(const BitBoardSlide<Words>& bits, const BoardState& board, MoveDirection swipe) {
    using Mask = typename BitBoardSlide<Words>::Mask;
    // The slide works on its own board; the one passed in stays as it was and is the starting
    // point for the bit form below.
    BoardSlide slide(board);
    const bool changed = slide.Play(swipe);
    std::vector<Mask> expected(static_cast<std::size_t>(bits.ColorCount()));
    std::vector<bool> expectedExits(board.Exits().size(), false);
    // Vehicles are numbered from 1, up to and including the count.
    for (int v = 1; v <= slide.Board().VehicleCount(); ++v) {
        // One mask per colour with a bit for each occupied cell. Vehicles of the same colour
        // cannot be told apart in this form, so cells are compared and not single vehicles.
        if (slide.Board().IsOnBoard(v))
            expected[static_cast<std::size_t>(bits.ColorIndexOf(slide.Board().ColorOf(v)))].Set(
                board.IndexOf(slide.Board().PositionOf(v)));
        // A negative answer means no exit took this vehicle; otherwise it is the index in the
        // board's list of exits. Several vehicles through one exit set the same flag.
        if (slide.ExitTaking(v) >= 0) expectedExits[static_cast<std::size_t>(slide.ExitTaking(v))] = true;
    }

    std::vector<Mask> from(expected.size()), to(expected.size());
    bits.Start(board, from.data());
    std::vector<bool> exits(board.Exits().size(), false);
    const bool bitsChanged = bits.Play(from.data(), swipe, to.data(), exits);
    // A failed assertion leaves only this function; the caller has to look for it and stop.
    ASSERT_EQ(bitsChanged, changed) << "swipe " << SwipeLetter(swipe) << " on " << Describe(board);
    ASSERT_EQ(exits, expectedExits) << "swipe " << SwipeLetter(swipe) << " on " << Describe(board);
    for (std::size_t c = 0; c < expected.size(); ++c)
        ASSERT_TRUE(to[c] == expected[c]) << "colour " << static_cast<int>(bits.ColorAt(static_cast<int>(c)))
                                          << ", swipe " << SwipeLetter(swipe) << " on " << Describe(board);
}

// Every swipe from the start and from the states of a random walk.
template <int Words>
void ExpectSameSuccessors(const BoardState& start, std::mt19937& random) {
    ASSERT_TRUE(BitBoardSlide<Words>::Supports(start)) << Describe(start);
    // Built once and used for all states of the walk. Holes, walls and exits do not change between
    // them, and the vehicles are read anew by Start for each swipe.
    const BitBoardSlide<Words> bits(start);
    BoardState board = start;
    for (int step = 0; step < 6; ++step) {
        for (MoveDirection swipe : kSwipes) {
            ExpectSameSwipe(bits, board, swipe);
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Moves on to the next state only after all four directions were compared, so a walk makes
        // 6 * 4 = 24 comparisons.
        PlaySwipe(board, kSwipes[random() % 4]);
    }
}

TEST(BitBoardSlideTest, EverySuccessorEqualsTheRulesAsWrittenOnRandomBoards) {
    // A fixed seed, so that a failing round comes up again on the next run.
    std::mt19937 random(2026);
    int exitsTaking = 0;
    for (int round = 0; round < 4000; ++round) {
        const BoardState board = RandomBoard(random);
        // A board is tried at each width that can hold it: 60 cells with one, two and four words,
        // 100 cells with two and four, 200 cells with four alone. The walks share the random
        // source, so they take different paths.
        if (board.CellCount() <= 64) ExpectSameSuccessors<1>(board, random);
        if (board.CellCount() <= 128) ExpectSameSuccessors<2>(board, random);
        ExpectSameSuccessors<4>(board, random);
        if (HasFatalFailure()) return;
        BoardState played = board;
        for (MoveDirection swipe : kSwipes) PlaySwipe(played, swipe);
        // Counts boards that lost at least one vehicle in four swipes, not the vehicles. Without
        // the minimum of more than 400 in 4000, the comparison could pass while hardly touching
        // the exit rules.
        exitsTaking += played.VehiclesOnBoard() < board.VehiclesOnBoard() ? 1 : 0;
    }
    EXPECT_GT(exitsTaking, 400) << "the draw should let exits take vehicles often";
}

TEST(BitBoardSlideTest, SupportsBoardsItCanHoldWithNoVehicleOnAHoleAnExitOrAnother) {
    BoardState board(8, 8, false);
    board.AddVehicle(ColorType::Red, {0, 0});
    EXPECT_TRUE(BitBoardSlide<1>::Supports(board));
    EXPECT_FALSE(BitBoardSlide<1>::Supports(BoardState(8, 9, false))) << "72 cells need two words";
    EXPECT_TRUE(BitBoardSlide<2>::Supports(BoardState(8, 9, false)));
    // The 64 cells would fit into four words; it is the length of the row that rules this board
    // out.
    EXPECT_FALSE(BitBoardSlide<4>::Supports(BoardState(1, 64, false))) << "a row of 64 cannot be shifted by a row";

    // Each variant starts as a copy of the accepted board and changes one thing, so a refusal can
    // be traced to that change.
    BoardState onExit = board;
    onExit.AddExit({{0, 0}, ColorType::Red, MoveDirection::Left, 1});
    EXPECT_FALSE(BitBoardSlide<1>::Supports(onExit));
    BoardState onHole = board;
    onHole.SetHole({0, 0});
    EXPECT_FALSE(BitBoardSlide<1>::Supports(onHole));
    BoardState twoInOneCell = board;
    twoInOneCell.AddVehicle(ColorType::Blue, {0, 0});
    EXPECT_FALSE(BitBoardSlide<1>::Supports(twoInOneCell));
    // The vehicle keeps its cell (0, 0) but no longer counts there, which leaves one vehicle in
    // the cell.
    twoInOneCell.Vehicles()[0].onBoard = false;
    EXPECT_TRUE(BitBoardSlide<1>::Supports(twoInOneCell)) << "one of them has left";
}

}  // namespace
}  // namespace Kestrel
