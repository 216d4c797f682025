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
    // Interpolation between two fixed ends, prepared once per pair.
    class Path {
    public:
        void Prepare(const T& from, const T& to) {
            _from = from;
            _delta = to - from;
        }
        T At(float t) const { return _from + _delta * t; }

    private:
        T _from{};
        T _delta{};
    };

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

    // Spherical interpolation the shorter way round, unclamped so that
    // overshooting easings overshoot. The arc is measured once per pair.
    class Path {
    public:
        void Prepare(const Quat& from, Quat to) {
            float cosine = Quat::Dot(from, to);
            if (cosine < 0) {  // -to is the same rotation, reached the shorter way
                to = {-to.x, -to.y, -to.z, -to.w};
                cosine = -cosine;
            }
            _from = from;
            _to = to;
            _angle = cosine < 0.9999f ? std::acos(cosine) : 0.0f;
            _inverseSine = _angle > 0 ? 1.0f / std::sin(_angle) : 0.0f;
        }
        Quat At(float t) const {
            if (_angle == 0) return Quat::LerpUnclamped(_from, _to, t);
            const float a = std::sin((1 - t) * _angle) * _inverseSine;
            const float b = std::sin(t * _angle) * _inverseSine;
            return {a * _from.x + b * _to.x, a * _from.y + b * _to.y, a * _from.z + b * _to.z,
                    a * _from.w + b * _to.w};
        }

    private:
        Quat _from;
        Quat _to;
        float _angle = 0;
        float _inverseSine = 0;
    };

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
