#include "tools/DifficultyMeasures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "game/board/BoardState.h"
#include "game/board/LevelFile.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileValidator.h"
#include "game/movement/BoardSlide.h"

namespace Kestrel::Tools {
namespace {

using Engine::Vec2i;

constexpr MoveDirection kSwipes[4] = {MoveDirection::Up, MoveDirection::Right, MoveDirection::Down,
                                      MoveDirection::Left};

// What the measures are counted against: the board's vehicles on board as a
// sorted list (interchangeable vehicles of one colour give one key).
using Key = std::vector<std::tuple<int, int, int>>;

Key KeyOf(const BoardState& board) {
    Key key;
    for (const BoardState::Vehicle& v : board.Vehicles())
        if (v.onBoard) key.emplace_back(static_cast<int>(v.color), v.cell.x, v.cell.y);
    std::sort(key.begin(), key.end());
    return key;
}

BoardState After(BoardState board, MoveDirection swipe) {
    PlaySwipe(board, swipe);
    return board;
}

// Every board reachable from `start` by the value board's own swipes.
std::map<Key, BoardState> Reachable(const BoardState& start) {
    std::map<Key, BoardState> seen{{KeyOf(start), start}};
    std::vector<BoardState> open{start};
    while (!open.empty()) {
        const BoardState board = open.back();
        open.pop_back();
        for (MoveDirection swipe : kSwipes) {
            BoardState next = After(board, swipe);
            if (seen.emplace(KeyOf(next), next).second) open.push_back(next);
        }
    }
    return seen;
}

// The fewest swipes that empty the board, tried length by length; -1 if no
// sequence up to `most` does.
int FewestByEnumeration(const BoardState& board, int most) {
    for (int length = 0; length <= most; ++length) {
        std::vector<BoardState> layer{board};
        for (int d = 0; d < length; ++d) {
            std::vector<BoardState> next;
            for (const BoardState& b : layer)
                for (MoveDirection swipe : kSwipes) next.push_back(After(b, swipe));
            layer = std::move(next);
        }
        for (const BoardState& b : layer)
            if (KeyOf(b).empty()) return length;
    }
    return -1;
}

// Of the 4^swipesLeft sequences of swipes, how many empty the board at some
// point: every sequence is played (one that has emptied the board counts
// for all its continuations, which leave it empty).
std::uint64_t ClearingSequences(const BoardState& board, int swipesLeft) {
    if (KeyOf(board).empty()) return std::uint64_t{1} << (2 * swipesLeft);
    if (swipesLeft == 0) return 0;
    std::uint64_t count = 0;
    for (MoveDirection swipe : kSwipes) count += ClearingSequences(After(board, swipe), swipesLeft - 1);
    return count;
}

// Small random boards: exits on the edges facing out, a few vehicles, holes and fences.
std::vector<LevelFile> SmallBoards(int wanted) {
    std::vector<LevelFile> boards;
    std::uint64_t state = 12345;
    auto below = [&](int bound) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(bound));
    };
    while (static_cast<int>(boards.size()) < wanted) {
        LevelFile level;
        level.name = "small";
        level.rows = 2 + below(3);
        level.columns = 2 + below(3);
        level.rampExits = below(3) == 0;
        const int colors = 1 + below(2);
        auto freeCell = [&](Vec2i cell) {
            if (level.IsHole(cell)) return false;
            for (const auto& e : level.exits)
                if (e.cell == cell) return false;
            for (const auto& v : level.vehicles)
                if (v.cell == cell) return false;
            return true;
        };
        for (int c = 0; c < colors + below(2); ++c) {
            LevelFile::Exit exit;
            exit.color = static_cast<ColorType>(c % colors);
            switch (below(4)) {
                case 0: exit.cell = {level.rows - 1, below(level.columns)}; exit.direction = MoveDirection::Up; break;
                case 1: exit.cell = {below(level.rows), level.columns - 1}; exit.direction = MoveDirection::Right; break;
                case 2: exit.cell = {0, below(level.columns)}; exit.direction = MoveDirection::Down; break;
                default: exit.cell = {below(level.rows), 0}; exit.direction = MoveDirection::Left; break;
            }
            if (freeCell(exit.cell)) level.exits.push_back(exit);
        }
        if (below(2) == 0) {
            const Vec2i cell{below(level.rows), below(level.columns)};
            if (freeCell(cell)) level.holes.push_back(cell);
        }
        for (int f = below(3); f > 0; --f) {
            const Vec2i cell{below(level.rows), below(level.columns)};
            if (!level.IsHole(cell)) level.fences.push_back({cell, static_cast<Wall>(1 << below(4))});
        }
        const int vehicles = colors + below(3);
        for (int i = 0; i < vehicles; ++i) {
            const Vec2i cell{below(level.rows), below(level.columns)};
            if (!freeCell(cell)) continue;
            level.vehicles.push_back({"v" + std::to_string(i), cell, static_cast<ColorType>(i % colors),
                                      kSwipes[below(4)]});
        }
        try {
            LevelFileValidator::Check(level, "small");
        } catch (const LevelFileError&) {
            continue;
        }
        boards.push_back(level);
    }
    return boards;
}

// The measures, from the solver's graph, agree with counts made here by
// playing every swipe on value boards, on many random small boards: those
// that can be emptied within two swipes (so 4^8 sequences can be played out)
// and those that cannot be emptied at all.
TEST(DifficultyMeasuresTest, MeasuresMatchAnExhaustiveCountOnSmallBoards) {
    int measured = 0, unfinishable = 0;
    for (const LevelFile& level : SmallBoards(80)) {
        const BoardState start = BoardState::FromLevel(level);
        const DifficultyMeasures::Measures m = DifficultyMeasures::Measure(start, BoardSolver::Options{});
        const std::map<Key, BoardState> reachable = Reachable(start);
        EXPECT_EQ(m.states, reachable.size());
        if (!reachable.contains(Key{})) {
            EXPECT_EQ(m.verdict, BoardSolver::Verdict::CannotBeFinished);
            ++unfinishable;
            continue;
        }
        ASSERT_EQ(m.verdict, BoardSolver::Verdict::Solved);
        const int fewest = FewestByEnumeration(start, 2);
        if (fewest < 0) continue;  // too long to play out every sequence
        ++measured;
        EXPECT_EQ(m.fewestSwipes, fewest);
        std::set<Key> dead;
        for (const auto& [key, board] : reachable)
            if (!Reachable(board).contains(Key{})) dead.insert(key);
        EXPECT_DOUBLE_EQ(m.deadShare, static_cast<double>(dead.size()) / static_cast<double>(reachable.size()));
        int locking = 0;
        for (MoveDirection swipe : kSwipes) locking += dead.contains(KeyOf(After(start, swipe))) ? 1 : 0;
        EXPECT_EQ(m.lockingFirstSwipes, locking);
        EXPECT_EQ(m.horizon, 4 * fewest);
        const double sequences = static_cast<double>(std::uint64_t{1} << (2 * m.horizon));
        EXPECT_DOUBLE_EQ(m.randomClear, static_cast<double>(ClearingSequences(start, m.horizon)) / sequences);
        EXPECT_DOUBLE_EQ(m.score, DifficultyMeasures::Score(fewest, m.deadShare, locking, m.randomClear));
    }
    // The sample holds enough of both kinds to mean something.
    EXPECT_GE(measured, 15) << unfinishable;
    EXPECT_GE(unfinishable, 10) << measured;
}

// A graph that does not fit the budget gives no measures rather than wrong ones.
TEST(DifficultyMeasuresTest, AGraphLargerThanTheBudgetHasNoMeasures) {
    LevelFile level;
    level.name = "wide";
    level.rows = 6;
    level.columns = 6;
    level.exits.push_back({{0, 5}, ColorType::Red, MoveDirection::Right, 3});
    for (int i = 0; i < 6; ++i) level.vehicles.push_back({"v" + std::to_string(i), {1 + i % 5, i}, ColorType::Red, MoveDirection::Up});
    BoardSolver::Options options;
    options.maxStates = 3;
    const DifficultyMeasures::Measures m = DifficultyMeasures::Measure(BoardState::FromLevel(level), options);
    EXPECT_EQ(m.verdict, BoardSolver::Verdict::OutOfBudget);
    EXPECT_EQ(m.score, 0);
}

// More traps, fewer lucky clears and longer answers each make a level feel harder.
TEST(DifficultyMeasuresTest, TheScoreRisesWithEveryKindOfDifficulty) {
    const double base = DifficultyMeasures::Score(5, 0.2, 1, 0.5);
    EXPECT_GT(DifficultyMeasures::Score(6, 0.2, 1, 0.5), base);
    EXPECT_GT(DifficultyMeasures::Score(5, 0.4, 1, 0.5), base);
    EXPECT_GT(DifficultyMeasures::Score(5, 0.2, 2, 0.5), base);
    EXPECT_GT(DifficultyMeasures::Score(5, 0.2, 1, 0.3), base);
}

}  // namespace
}  // namespace Kestrel::Tools
