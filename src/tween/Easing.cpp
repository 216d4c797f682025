/*
 * Maps linear progress to eased progress. Ease settles both ends and NaN itself and hands only
 * values strictly between 0 and 1 to EaseInside, whose formulas need not hit the ends exactly:
 * InExpo would give 2^-10 at 0. The power easings share three helpers that differ only in the
 * exponent, and the bounce easings are all built from OutBounce.
 */
#include "tween/Easing.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace Kestrel::Tween {
namespace {

using Engine::Math::kPi;

float Power(float t, int n) {
    float result = 1;
    for (int i = 0; i < n; ++i) result *= t;
    return result;
}

float In(float t, int n) { return Power(t, n); }
float Out(float t, int n) { return 1 - Power(1 - t, n); }
// Two mirrored halves, scaled to meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and
// t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float InOut(float t, int n) {
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas of one steepness; as 7.5625 is 2.75 squared, each arc meets the next at height 1.
// At t = 0.5 the second applies: t shifts to about -0.04545, and the result is 0.015625 + 0.75 =
// 0.765625.
float OutBounce(float t) {
    constexpr float kBounceScale = 7.5625f;
    constexpr float kBounceSpan = 2.75f;
    if (t < 1 / kBounceSpan) return kBounceScale * t * t;
    if (t < 2 / kBounceSpan) {
        t -= 1.5f / kBounceSpan;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceSpan) {
        t -= 2.25f / kBounceSpan;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceSpan;
    return kBounceScale * t * t + 0.984375f;
}

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// A factor in radians rather than a duration: with 10 * t inside the sine, one full swing takes
// 0.3 of the progress. The InOut factor, used with 20 * t, makes it 0.225.
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticPeriodInOut = 2 * kPi / 4.5f;

float EaseInside(Easing easing, float t) {
    switch (easing) {
        // Recurses just once, as kDefaultEasing is itself a real easing.
        case Easing::Unset: return EaseInside(kDefaultEasing, t);
        case Easing::Linear: return t;
        case Easing::InSine: return 1 - std::cos(t * kPi / 2);
        case Easing::OutSine: return std::sin(t * kPi / 2);
        case Easing::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Easing::InQuad: return In(t, 2);
        case Easing::OutQuad: return Out(t, 2);
        case Easing::InOutQuad: return InOut(t, 2);
        case Easing::InCubic: return In(t, 3);
        case Easing::OutCubic: return Out(t, 3);
        case Easing::InOutCubic: return InOut(t, 3);
        case Easing::InQuart: return In(t, 4);
        case Easing::OutQuart: return Out(t, 4);
        case Easing::InOutQuart: return InOut(t, 4);
        case Easing::InQuint: return In(t, 5);
        case Easing::OutQuint: return Out(t, 5);
        case Easing::InOutQuint: return InOut(t, 5);
        case Easing::InExpo: return std::exp2(10 * t - 10);
        case Easing::OutExpo: return 1 - std::exp2(-10 * t);
        case Easing::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Easing::InCirc: return 1 - std::sqrt(1 - t * t);
        case Easing::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Easing::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Easing::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
        case Easing::OutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
        case Easing::InOutElastic:
            return t < 0.5f
                       ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticPeriodInOut)) / 2
                       : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticPeriodInOut) / 2 + 1;
        // Runs below 0 until t is about 0.63: at t = 0.5 it is 0.3377 - 0.4254, about -0.088.
        case Easing::InBack:
            return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
        case Easing::OutBack: {
            const float u = t - 1;
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Easing::InOutBack: {
            const float c = kBackOvershootInOut;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        // Reversing both time and value turns the Out curve into the In curve; InOutBounce
        // squeezes one of each into half the range.
        case Easing::InBounce: return 1 - OutBounce(1 - t);
        case Easing::OutBounce: return OutBounce(t);
        case Easing::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;  // a value outside the enumeration (bad data) eases linearly
}

}  // namespace

float Ease(Easing easing, float t) {
    if (!(t > 0)) return 0;  // NaN included
    if (t >= 1) return 1;
    return EaseInside(easing, t);
}

}  // namespace Kestrel::Tween
