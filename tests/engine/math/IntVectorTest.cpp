/*
 * Checks the integer vectors Vec2i and Vec3i: their arithmetic, conversions to and from float
 * vectors, and use as hash keys.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/math/Vec2i.h"
#include "engine/math/Vec3i.h"

namespace Kestrel::Engine {
namespace {

TEST(Vec2iTest, ArithmeticDotLengthAndDistance) {
    const Vec2i a{1, 2};
    const Vec2i b{3, -4};
    EXPECT_EQ(a + b, (Vec2i{4, -2}));
    EXPECT_EQ(a - b, (Vec2i{-2, 6}));
    EXPECT_EQ(a * 3, (Vec2i{3, 6}));
    // Integer division drops the fraction towards zero: -7 / 2 is -3, where rounding down would
    // give -4.
    EXPECT_EQ((Vec2i{-7, 7}) / 2, (Vec2i{-3, 3}));
    EXPECT_EQ(Vec2i::Dot(a, b), -5);
    EXPECT_EQ(b.Length(), 5.0f);
    EXPECT_EQ(Vec2i::Distance({0, 0}, {3, 4}), 5.0f);
}

TEST(Vec2iTest, AFloatFactorGivesAFloatVector) {
    // The product is formed in floats, so 1 * 0.5 stays 0.5 and is not cut to 0.
    const Vec2 scaled = Vec2i{1, 3} * 0.5f;
    EXPECT_EQ(scaled, (Vec2{0.5f, 1.5f}));
    const Vec2 converted = Vec2i{2, -1};
    EXPECT_EQ(converted, (Vec2{2, -1}));
}

// One input with its expected result for each of the three conversions.
struct RoundCase {
    Vec3 value;
    Vec3i floor, round, ceil;
};

TEST(Vec3iTest, FloatToIntConversions) {
    // Halves round to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Negative
    // values show that floor goes down and not towards zero: -1.2 becomes -2.
    const RoundCase cases[] = {
        {{0.5f, 1.5f, 2.5f}, {0, 1, 2}, {0, 2, 2}, {1, 2, 3}},
        {{-0.5f, -1.2f, -2.7f}, {-1, -2, -3}, {0, -1, -3}, {0, -1, -2}},
        {{3, -3, 0}, {3, -3, 0}, {3, -3, 0}, {3, -3, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vec3i::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Vec3i::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Vec3i::CeilToInt(c.value), c.ceil) << c.value;
    }
    EXPECT_EQ(Vec2i::RoundToInt({2.5f, -3.5f}), (Vec2i{2, -4}));
}

TEST(Vec3iTest, ArithmeticDotLengthAndDistance) {
    const Vec3i a{1, 2, 3};
    EXPECT_EQ(a + Vec3i::One(), (Vec3i{2, 3, 4}));
    EXPECT_EQ(a - Vec3i::Up(), (Vec3i{1, 1, 3}));
    EXPECT_EQ(-a, (Vec3i{-1, -2, -3}));
    EXPECT_EQ(Vec3i::Dot(a, {2, 0, -1}), -1);
    // 4 + 9 + 36 = 49, whose root is exactly 7; the distance below has the same differences.
    EXPECT_EQ((Vec3i{2, 3, 6}).Length(), 7.0f);
    EXPECT_EQ(Vec3i::Distance({1, 1, 1}, {3, 4, 7}), 7.0f);
    EXPECT_EQ(Vec3i::Scale(a, {2, 2, -1}), (Vec3i{2, 4, -3}));
    EXPECT_EQ(a * 0.5f, (Vec3{0.5f, 1, 1.5f}));
}

TEST(IntVectorTest, ServeAsHashKeys) {
    // The repeated cell must hash and compare equal to the first one, leaving two entries.
    std::unordered_set<Vec2i> cells{{0, 1}, {1, 0}, {0, 1}};
    EXPECT_EQ(cells.size(), 2u);
    std::unordered_set<Vec3i> grid{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(grid.size(), 3u);
}

}  // namespace
}  // namespace Kestrel::Engine
