#pragma once

// What a value tween needs of its value type: interpolation, the step from
// one value to another (for relative ends and incremental loops) and
// rounding. Rotations compose instead of adding.

#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Tween {

template <class T>
struct ValueTraits {
    static T Interpolate(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Step(const T& from, const T& to) { return to - from; }
    static T Apply(const T& value, const T& step) { return value + step; }
    static T Repeat(const T& step, int times) { return step * static_cast<float>(times); }
};

template <class T>
T Rounded(const T& value);

template <>
inline float Rounded(const float& value) { return std::round(value); }
template <>
inline Engine::Vec2 Rounded(const Engine::Vec2& v) { return {std::round(v.x), std::round(v.y)}; }
template <>
inline Engine::Vec3 Rounded(const Engine::Vec3& v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
template <>
inline Engine::Rgba Rounded(const Engine::Rgba& c) {
    return {std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)};
}
template <>
inline Engine::Quat Rounded(const Engine::Quat& q) { return q; }

template <>
struct ValueTraits<Engine::Quat> {
    using Quat = Engine::Quat;
    // The shorter way round; unclamped so that overshooting easings overshoot.
    static Quat Interpolate(const Quat& from, const Quat& to, float t) {
        return Quat::SlerpUnclamped(from, to, t);
    }
    // Steps are local: Apply(from, Step(from, to)) == to.
    static Quat Step(const Quat& from, const Quat& to) { return from.Inverse() * to; }
    static Quat Apply(const Quat& value, const Quat& step) { return (value * step).Normalized(); }
    static Quat Repeat(const Quat& step, int times) {
        float degrees = 0;
        Engine::Vec3 axis;
        step.ToAngleAxis(degrees, axis);
        return Quat::AngleAxis(degrees * static_cast<float>(times), axis);
    }
};

}  // namespace Kestrel::Tween
