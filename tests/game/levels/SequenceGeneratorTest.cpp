/*
 * Pins down the random source and the level sequence that is built from its draws. Some tests
 * compare with exact known numbers, others check properties such as repeatability and that each
 * pass is a permutation. A sequence is one flat list of passes: with n levels, pass p fills the
 * positions from p * n up to (p + 1) * n - 1, and pass 0 is the authored order.
 */
#include "game/levels/SequenceGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "game/levels/SubtractiveRandom.h"

namespace Kestrel {
namespace {

// Exact values guard both the seeding and the draw arithmetic; a change to either would also
// reorder every shuffled pass for a given seed.
TEST(SubtractiveRandomTest, SeedZeroDrawsTheKnownNumbers) {
    SubtractiveRandom random(0);
    EXPECT_EQ(random.Next(), 1559595546);
    EXPECT_EQ(random.Next(), 1755192844);
    EXPECT_EQ(random.Next(), 1649316166);
}

TEST(SubtractiveRandomTest, NegativeSeedDrawsLikeItsAbsoluteValue) {
    SubtractiveRandom negative(-77), positive(77);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(negative.Next(), positive.Next()) << "draw " << i;
}

// The smallest seed has no absolute value; it draws like the largest one.
// Such seeds also leave negative words in the table, which the arithmetic
// must wrap through (the sanitizers watch this test).
TEST(SubtractiveRandomTest, ExtremeSeedsStayInRange) {
    // The seed is -2147483648, and 2147483648 does not fit into 32 signed bits, so plain negation
    // would overflow.
    SubtractiveRandom smallest(std::numeric_limits<std::int32_t>::min());
    SubtractiveRandom largest(std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 1000; ++i) {
        std::int32_t a = smallest.Next();
        ASSERT_EQ(a, largest.Next()) << "draw " << i;
        ASSERT_GE(a, 0);
        // The upper limit is one less than the largest 32-bit value, so 2147483647 itself must not
        // be drawn.
        ASSERT_LE(a, 2147483646);
    }
}

TEST(SequenceGeneratorTest, Seed123ThreeCyclesFiveLevelsGivesTheKnownSequence) {
    SequenceGenerator generator(123);
    generator.GenerateSequence(3, 5);
    // Read it in blocks of five: 0 1 2 3 4 is the authored pass, then come the shuffled passes 4 2
    // 3 1 0 and 1 0 2 3 4.
    EXPECT_EQ(generator.Sequence(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 4, 2, 3, 1, 0, 1, 0, 2, 3, 4}));
}

TEST(SequenceGeneratorTest, DefaultGeneratorIsSeed123) {
    SequenceGenerator byDefault;
    SequenceGenerator explicitSeed(123);
    EXPECT_EQ(byDefault.Seed(), 123);
    EXPECT_EQ(byDefault.GenerateSequence(20, 30).Sequence(), explicitSeed.GenerateSequence(20, 30).Sequence());
}

TEST(SequenceGeneratorTest, SameSeedAndSizesGiveTheSameSequenceAndOtherSeedsDiffer) {
    // The lambda returns a copy, since its deduced return type drops any reference; the temporary
    // generator is gone once the call ends.
    auto make = [](int seed) { return SequenceGenerator(seed).GenerateSequence(20, 30).Sequence(); };
    EXPECT_EQ(make(9), make(9));
    EXPECT_NE(make(9), make(10));
}

TEST(SequenceGeneratorTest, FirstPassIsAuthoredOrderAndEveryLaterPassIsAPermutation) {
    const int cycles = 20, levels = 30;
    const auto sequence = SequenceGenerator(42).GenerateSequence(cycles, levels).Sequence();
    ASSERT_EQ(sequence.size(), static_cast<std::size_t>(cycles * levels));
    std::vector<std::int32_t> authored(levels);
    std::iota(authored.begin(), authored.end(), 0);
    EXPECT_TRUE(std::equal(authored.begin(), authored.end(), sequence.begin()));
    bool someShuffled = false;
    for (int pass = 1; pass < cycles; ++pass) {
        std::vector<std::int32_t> block(sequence.begin() + pass * levels, sequence.begin() + (pass + 1) * levels);
        // Compare before sorting, because a sorted block equals the authored order. One differing
        // pass is enough, as a shuffle may by chance leave the order unchanged.
        someShuffled |= block != authored;
        std::sort(block.begin(), block.end());
        EXPECT_EQ(block, authored) << "pass " << pass;
    }
    EXPECT_TRUE(someShuffled);
}

// Each shuffled pass draws exactly one key per level, so a pass's keys are
// the next draws of a fresh source with the same seed.
TEST(SequenceGeneratorTest, ShuffledPassesFollowTheDrawsInOrder) {
    const int levels = 7;
    const auto sequence = SequenceGenerator(5).GenerateSequence(3, levels).Sequence();
    // The source lives outside the loop so that the draws run on: pass 1 uses draws 1 to 7 and
    // pass 2 uses draws 8 to 14. Pass 0 uses none.
    SubtractiveRandom random(5);
    for (int pass = 1; pass < 3; ++pass) {
        std::vector<std::pair<std::int32_t, int>> keys;
        for (int level = 0; level < levels; ++level) keys.emplace_back(random.Next(), level);
        // Sorts by key alone; stability keeps equal keys in level order, which fixes the result
        // even for a tie.
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (int i = 0; i < levels; ++i) EXPECT_EQ(sequence[pass * levels + i], keys[i].second) << "pass " << pass;
    }
}

// One cycle is just the authored order, and a single level has one possible order. A zero or
// negative count gives an empty sequence instead of an error.
TEST(SequenceGeneratorTest, SmallSizes) {
    EXPECT_EQ(SequenceGenerator(1).GenerateSequence(1, 4).Sequence(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(SequenceGenerator(1).GenerateSequence(4, 1).Sequence(), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_TRUE(SequenceGenerator(1).GenerateSequence(0, 4).Sequence().empty());
    EXPECT_TRUE(SequenceGenerator(1).GenerateSequence(3, 0).Sequence().empty());
    EXPECT_TRUE(SequenceGenerator(1).GenerateSequence(-2, 4).Sequence().empty());
}

TEST(SequenceGeneratorTest, GeneratingAgainReplacesTheSequence) {
    SequenceGenerator generator(3);
    generator.GenerateSequence(4, 6);
    // The first call made 24 entries; appending would give 30 here, replacing gives 2 * 3 = 6.
    EXPECT_EQ(generator.GenerateSequence(2, 3).Sequence().size(), 6u);
}

TEST(SequenceGeneratorTest, PickIndexAnswersMinusOneOutsideTheSequence) {
    SequenceGenerator generator(123);
    generator.GenerateSequence(3, 5);
    struct Case {
        int position;
        int expected;
    };
    // Position 5 is the first entry of the second pass, which is level 4. The sequence has 15
    // entries, so 14 is the last valid position and 15 the first that answers -1.
    for (Case c : {Case{0, 0}, Case{5, 4}, Case{14, 4}, Case{15, -1}, Case{1000, -1}, Case{-1, -1},
                   Case{std::numeric_limits<int>::min(), -1}})
        EXPECT_EQ(generator.PickIndex(c.position), c.expected) << "position " << c.position;
}

TEST(SequenceGeneratorTest, PickIndexBeforeGeneratingAnswersMinusOne) {
    EXPECT_EQ(SequenceGenerator().PickIndex(0), -1);
}

}  // namespace
}  // namespace Kestrel
