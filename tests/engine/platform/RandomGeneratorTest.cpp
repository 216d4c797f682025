/*
 * Checks that draws are determined by the seed and stay inside the range asked for, which excludes
 * the upper end for integers.
 */
#include "engine/platform/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Kestrel::Engine {
namespace {

std::vector<int> Draw(RandomGenerator& random, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.Range(0, 1000));
    return out;
}

TEST(RandomGeneratorTest, TheSameSeedRepeatsTheSameDraws) {
    RandomGenerator a(42), b(7);
    // Seeding must discard all state left from seed 7, or the draws would differ.
    b.Seed(42);
    EXPECT_EQ(Draw(a, 20), Draw(b, 20));
    RandomGenerator c(43);
    // Generator a has already given 20 draws; seeding takes it back to the start, level with the
    // fresh c.
    a.Seed(42);
    EXPECT_NE(Draw(a, 20), Draw(c, 20));
}

TEST(RandomGeneratorTest, IntegersAreUniformOverAHalfOpenRange) {
    RandomGenerator random(1);
    std::set<int> seen;
    // With five possible values, 2000 draws practically cannot miss one, and a 3 would show as a
    // sixth.
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5) << "an empty range answers its minimum";
    EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(RandomGeneratorTest, FloatsStayInsideTheirRange) {
    RandomGenerator random(3);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(-1.5f, 2.0f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.0f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace Kestrel::Engine
