/*
 * Checks LevelGenerator by its results. Generated levels go through the validator and are solved
 * afresh by BoardSolver, one request is generated twice and compared as written text, and requests
 * outside the limits must come back with the matching refusal.
 */
#include "tools/LevelGenerator.h"

#include <gtest/gtest.h>

#include "game/board/BoardState.h"
#include "game/board/LevelFileValidator.h"
#include "game/movement/BoardSolver.h"
#include "tools/LevelFileWriter.h"

namespace Kestrel::Tools {
namespace {

// Generated levels are valid, need at least the swipes asked (the solver's
// answer is recorded with them), and come with every colour's exit.
TEST(LevelGeneratorTest, LevelsAreValidAndNeedAtLeastTheSwipesAsked) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // A board of 5 by 5 cells with 3 colours, 6 vehicles and at least 4 swipes; the seed comes
        // last.
        const LevelGenerator::Request request{5, 5, 3, 6, 4, seed};
        const LevelGenerator::Result result = LevelGenerator::Generate(request);
        // The level is dereferenced from here on, so the test stops if there is none and prints
        // the generator's reason.
        ASSERT_TRUE(result.level) << result.failure;
        EXPECT_NO_THROW(LevelFileValidator::Check(*result.level, "generated"));
        EXPECT_EQ(static_cast<int>(result.level->vehicles.size()), request.vehicles);
        const BoardSolver::Answer answer = BoardSolver::Solve(BoardState::FromLevel(*result.level));
        ASSERT_EQ(answer.verdict, BoardSolver::Verdict::Solved);
        EXPECT_GE(static_cast<int>(answer.swipes.size()), request.minSwipes);
        // The recorded count must equal that of a fresh solve, not merely reach the minimum.
        EXPECT_EQ(static_cast<int>(answer.swipes.size()), result.swipes);
        // Colours are taken by enum value from 0, so a request for 3 needs exits for the values 0,
        // 1 and 2.
        for (int color = 0; color < request.colors; ++color) {
            bool hasExit = false;
            for (const auto& exit : result.level->exits) hasExit = hasExit || static_cast<int>(exit.color) == color;
            EXPECT_TRUE(hasExit) << "colour " << color << ", seed " << seed;
        }
    }
}

TEST(LevelGeneratorTest, TheSameRequestGivesTheSameLevel) {
    const LevelGenerator::Request request{6, 5, 2, 5, 5, 42};
    // Comparing the written text covers whatever the writer puts out in one check.
    EXPECT_EQ(LevelFileWriter::Write(*LevelGenerator::Generate(request).level),
              LevelFileWriter::Write(*LevelGenerator::Generate(request).level));
}

TEST(LevelGeneratorTest, RequestsItCannotServeAreRefusedWithTheReason) {
    struct Case {
        LevelGenerator::Request request;
        const char* refusal;
    };
    // Each request breaks a single limit by one step, so no other refusal can apply. For example,
    // a 4 by 4 board has 16 cells and takes at most 8 vehicles, so 9 is refused.
    const Case cases[] = {
        {{1, 5, 1, 1, 1, 1}, "--rows must be between 2 and 16"},
        {{5, 17, 1, 1, 1, 1}, "--columns must be between 2 and 16"},
        {{5, 5, 0, 1, 1, 1}, "--colors must be between 1 and 7"},
        {{5, 5, 3, 2, 1, 1}, "--vehicles must be at least --colors, so every colour has a vehicle"},
        {{4, 4, 1, 9, 1, 1}, "--vehicles must be at most half the cells of the board"},
        {{4, 4, 1, 2, 0, 1}, "--min-swipes must be at least 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelGenerator::Refusal(c.request), c.refusal);
        EXPECT_EQ(LevelGenerator::Generate(c.request).failure, c.refusal);
    }
}

}  // namespace
}  // namespace Kestrel::Tools
