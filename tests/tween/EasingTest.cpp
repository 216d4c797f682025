/*
 * Checks the easing curves through properties instead of whole tables: exact ends, known points,
 * the symmetry between in and out forms, and overshoot. The last test covers the names that stand
 * for easings and loop modes in scene data. kAllEasings feeds the checks that have to hold for
 * each easing.
 */
#include "tween/Easing.h"

#include "tween/LoopMode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Kestrel::Tween {
namespace {

// Kept by hand: Unset, Linear and ten families of three, 32 in all. The last test compares this
// count with the name table, so an easing that has a name but is missing here makes it fail.
constexpr Easing kAllEasings[] = {
    Easing::Unset,     Easing::Linear,     Easing::InSine,      Easing::OutSine,    Easing::InOutSine,
    Easing::InQuad,    Easing::OutQuad,    Easing::InOutQuad,   Easing::InCubic,    Easing::OutCubic,
    Easing::InOutCubic, Easing::InQuart,   Easing::OutQuart,    Easing::InOutQuart, Easing::InQuint,
    Easing::OutQuint,  Easing::InOutQuint, Easing::InExpo,      Easing::OutExpo,    Easing::InOutExpo,
    Easing::InCirc,    Easing::OutCirc,    Easing::InOutCirc,   Easing::InElastic,  Easing::OutElastic,
    Easing::InOutElastic, Easing::InBack,  Easing::OutBack,     Easing::InOutBack,  Easing::InBounce,
    Easing::OutBounce, Easing::InOutBounce,
};

TEST(EasingTest, EveryEasingStartsAtZeroAndEndsAtOneExactly) {
    for (Easing easing : kAllEasings) {
        SCOPED_TRACE(static_cast<int>(easing));
        // Exact on purpose: other tests compare a finished tween with its end value without
        // tolerance.
        EXPECT_EQ(Ease(easing, 0), 0);
        EXPECT_EQ(Ease(easing, 1), 1);
        // Progress outside 0 to 1 is clamped: -0.5 gives the start and 2 gives the end.
        EXPECT_EQ(Ease(easing, -0.5f), 0);
        EXPECT_EQ(Ease(easing, 2), 1);
        // NaN fails every comparison, so a plain check such as t < 0 would let it through; it has
        // to count as the start.
        EXPECT_EQ(Ease(easing, NAN), 0);
        // Close to the ends the curve is close to the ends: no jump.
        EXPECT_NEAR(Ease(easing, 1e-6f), 0, 0.01f);
        // The tolerance leaves room for curves that are steep at their ends: out-circ, sqrt(1 - (1
        // - t)^2), is already at about 0.0014 for t = 1e-6.
        EXPECT_NEAR(Ease(easing, 1 - 1e-6f), 1, 0.01f);
    }
}

// One known point of a curve. Despite the name, t need not be the middle.
struct Midpoint {
    Easing easing;
    float t;
    float expected;
};

TEST(EasingTest, KnownPoints) {
    const float sqrtHalf = std::sqrt(0.5f);
    // The expected values come from the formulas. In-quint at 0.5 is 0.5^5 = 0.03125, and
    // in-out-cubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375. Out-bounce first touches 1 at t = 1 / 2.75,
    // and in-bounce mirrors that point at 0.
    const Midpoint cases[] = {
        {Easing::Linear, 0.3f, 0.3f},
        {Easing::Unset, 0.5f, 0.75f},  // the default is out-quad
        {Easing::InSine, 0.5f, 1 - sqrtHalf},
        {Easing::OutSine, 0.5f, sqrtHalf},
        {Easing::InQuad, 0.5f, 0.25f},
        {Easing::OutQuad, 0.5f, 0.75f},
        {Easing::InCubic, 0.5f, 0.125f},
        {Easing::OutCubic, 0.5f, 0.875f},
        {Easing::InQuart, 0.5f, 0.0625f},
        {Easing::OutQuart, 0.5f, 0.9375f},
        {Easing::InQuint, 0.5f, 0.03125f},
        {Easing::OutQuint, 0.5f, 0.96875f},
        {Easing::InOutQuad, 0.25f, 0.125f},
        {Easing::InOutCubic, 0.75f, 0.9375f},
        {Easing::InExpo, 0.5f, 1.0f / 32},
        {Easing::OutExpo, 0.5f, 1 - 1.0f / 32},
        {Easing::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Easing::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Easing::OutBounce, 1 / 2.75f, 1},
        {Easing::InBounce, 1 - 1 / 2.75f, 0},
        {Easing::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
    };
    for (const Midpoint& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.easing));
        EXPECT_NEAR(Ease(c.easing, c.t), c.expected, 1e-5f);
    }
}

TEST(EasingTest, InOutEasingsPassThroughTheMiddle) {
    for (Easing easing : {Easing::InOutSine, Easing::InOutQuad, Easing::InOutCubic, Easing::InOutQuart,
                          Easing::InOutQuint, Easing::InOutExpo, Easing::InOutCirc, Easing::InOutBack,
                          Easing::InOutBounce, Easing::InOutElastic}) {
        SCOPED_TRACE(static_cast<int>(easing));
        // An in-out curve is an in half and an out half, each scaled to half size, and they must
        // meet at 0.5 without a jump.
        EXPECT_NEAR(Ease(easing, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EasingTest, InAndOutAreMirrorImages) {
    const Easing pairs[][2] = {{Easing::InSine, Easing::OutSine},     {Easing::InQuad, Easing::OutQuad},
                               {Easing::InCubic, Easing::OutCubic},   {Easing::InQuart, Easing::OutQuart},
                               {Easing::InQuint, Easing::OutQuint},   {Easing::InExpo, Easing::OutExpo},
                               {Easing::InCirc, Easing::OutCirc},     {Easing::InElastic, Easing::OutElastic},
                               {Easing::InBack, Easing::OutBack},     {Easing::InBounce, Easing::OutBounce}};
    for (const auto& pair : pairs) {
        for (float t : {0.1f, 0.35f, 0.6f, 0.9f}) {
            SCOPED_TRACE(static_cast<int>(pair[0]));
            // An out curve is its in curve turned by half a turn: in-quad at 0.1 is 0.01, and
            // out-quad at 0.9 is 0.99, which gives 1 - 0.99 = 0.01.
            EXPECT_NEAR(Ease(pair[0], t), 1 - Ease(pair[1], 1 - t), 1e-5f) << t;
        }
    }
}

TEST(EasingTest, BackAndElasticOvershoot) {
    EXPECT_LT(Ease(Easing::InBack, 0.2f), 0);
    EXPECT_GT(Ease(Easing::OutBack, 0.8f), 1);
    float highest = 0;
    // The elastic curve oscillates, so its peak is searched for in steps of 0.01 instead of being
    // assumed at one point.
    for (float t = 0; t < 1; t += 0.01f) highest = std::fmax(highest, Ease(Easing::OutElastic, t));
    EXPECT_GT(highest, 1.2f);
}

TEST(EasingTest, SceneDataNamesEveryEasingAndLoopModeOnce) {
    for (Easing easing : kAllEasings) {
        const std::string_view name = Engine::EnumName(easing);
        ASSERT_FALSE(name.empty()) << static_cast<int>(easing);
        // Two easings sharing a name would fail here, since the name can lead back to only one of
        // them.
        EXPECT_EQ(Engine::EnumFromName<Easing>(name), easing) << name;
    }
    EXPECT_EQ(Engine::EnumNames<Easing>::values.size(), std::size(kAllEasings));
    // The round trip above would still pass if a name were changed, so a few are spelled out to
    // pin the text that scene data uses.
    EXPECT_EQ(Engine::EnumFromName<Easing>("OutBounce"), Easing::OutBounce);
    EXPECT_EQ(Engine::EnumFromName<LoopMode>("Yoyo"), LoopMode::Yoyo);
    EXPECT_EQ(Engine::EnumName(LoopMode::Incremental), "Incremental");
}

}  // namespace
}  // namespace Kestrel::Tween
