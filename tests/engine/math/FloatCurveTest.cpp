#include "engine/math/FloatCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Kestrel::Engine {
namespace {

using Key = FloatCurve::Key;

// Rises from 0 to 2 with flat ends, then falls to -1 with a steep start.
FloatCurve Hump() {
    return FloatCurve({{0, 0, 0, 0}, {1, 2, 0, 0}, {3, -1, -4, 0}});
}

TEST(FloatCurveTest, EvaluatesEveryKeyExactly) {
    const FloatCurve curve = Hump();
    for (const Key& key : curve.Keys()) EXPECT_EQ(curve.Evaluate(key.time), key.value) << key.time;
}

TEST(FloatCurveTest, HoldsEndValuesOutsideItsKeys) {
    const FloatCurve curve = Hump();
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(3.5f), -1);
    EXPECT_EQ(curve.Evaluate(1e9f), -1);
}

TEST(FloatCurveTest, InterpolatesAsCubicHermite) {
    // Flat tangents: the smoothstep shape 3t^2 - 2t^3 scaled to the values.
    const FloatCurve flat({{0, 0, 0, 0}, {2, 4, 0, 0}});
    EXPECT_FLOAT_EQ(flat.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 4 * (3 * 0.0625f - 2 * 0.015625f));
    // Tangents scale with the segment's length: from (0,0) slope 3 to (2,0)
    // slope 0, halfway h10 = 0.125, times span 2 times slope 3.
    const FloatCurve sloped({{0, 0, 0, 3}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(sloped.Evaluate(1), 0.125f * 2 * 3);
    // The in tangent of the later key shapes the end of the segment.
    const FloatCurve hump = Hump();
    EXPECT_FLOAT_EQ(hump.Evaluate(2), 0.5f * 2 + 0.5f * -1 + (-0.125f) * 2 * -4);
}

TEST(FloatCurveTest, UsesTheOutTangentLeavingAndTheInTangentArriving) {
    // The same key with different in and out slopes: only out matters after it.
    const FloatCurve curve({{0, 0, 100, 1}, {1, 1, 1, -100}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
}

TEST(FloatCurveTest, LinearHelpersAreStraightLines) {
    const FloatCurve identity = FloatCurve::LinearZeroToOne();
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) EXPECT_FLOAT_EQ(identity.Evaluate(t), t);
    ASSERT_EQ(identity.KeyCount(), 2);
    EXPECT_EQ(identity.Keys()[0], (Key{0, 0, 1, 1}));
    EXPECT_EQ(identity.Keys()[1], (Key{1, 1, 1, 1}));

    const FloatCurve line = FloatCurve::Linear(2, 10, 6, 2);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 8);
    EXPECT_FLOAT_EQ(line.Evaluate(5), 4);
}

TEST(FloatCurveTest, KeepsKeysSortedByTime) {
    FloatCurve curve({{1, 1, 0, 0}, {0, 5, 0, 0}});
    EXPECT_EQ(curve.Keys()[0].time, 0);
    EXPECT_EQ(curve.Evaluate(-1), 5);

    EXPECT_EQ(curve.AddKey({0.5f, 3, 0, 0}), 1);
    EXPECT_EQ(curve.Evaluate(0.5f), 3);

    curve.SetKeys({{4, 7, 0, 0}, {2, 1, 0, 0}});
    EXPECT_EQ(curve.KeyCount(), 2);
    EXPECT_EQ(curve.Evaluate(3), 4);
}

TEST(FloatCurveTest, DegenerateCurvesAnswerWithoutFailing) {
    EXPECT_EQ(FloatCurve().Evaluate(0.5f), 0);
    EXPECT_TRUE(FloatCurve().Empty());
    EXPECT_EQ(FloatCurve({{3, 7, 1, 1}}).Evaluate(-1), 7);
    EXPECT_EQ(FloatCurve({{3, 7, 1, 1}}).Evaluate(10), 7);
    // Two keys at one time: a jump, taken at the later key.
    const FloatCurve jump({{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}});
    EXPECT_EQ(jump.Evaluate(1), 5);
    EXPECT_FALSE(std::isnan(jump.Evaluate(1)));
    EXPECT_EQ(Hump().Evaluate(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(FloatCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const FloatCurve stepped({{0, 1, 0, inf}, {1, 3, 0, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_EQ(stepped.Evaluate(1), 3);
}

}  // namespace
}  // namespace Kestrel::Engine
