#pragma once

// A 2D float vector: screen positions and swipe vectors (x right, y up).

#include <cmath>
#include <ostream>

#include "engine/math/MathFormat.h"
#include "engine/math/MathUtil.h"

namespace Kestrel::Engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    // Below this length a vector counts as zero for normalisation.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    static constexpr Vec2 Zero() { return {0, 0}; }
    static constexpr Vec2 One() { return {1, 1}; }
    static constexpr Vec2 Up() { return {0, 1}; }
    static constexpr Vec2 Down() { return {0, -1}; }
    static constexpr Vec2 Right() { return {1, 0}; }
    static constexpr Vec2 Left() { return {-1, 0}; }

    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    constexpr float& operator[](int i) { return i == 0 ? x : y; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    float Magnitude() const { return Length(); }
    constexpr float SqrMagnitude() const { return SqrLength(); }

    // Unit vector in the same direction; a (near) zero vector stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        if (length <= kNormalizeEpsilon) return Zero();
        return {x / length, y / length};
    }
    void Normalize() { *this = Normalized(); }

    constexpr Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vec2& operator/=(float s) { x /= s; y /= s; return *this; }

    friend constexpr Vec2 operator+(Vec2 a, const Vec2& b) { return a += b; }
    friend constexpr Vec2 operator-(Vec2 a, const Vec2& b) { return a -= b; }
    friend constexpr Vec2 operator-(const Vec2& a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return a *= s; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return a *= s; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return a /= s; }
    // Exact comparison.
    friend constexpr bool operator==(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(const Vec2& a, const Vec2& b) { return !(a == b); }

    friend std::ostream& operator<<(std::ostream& os, const Vec2& v) {
        return MathFormat::WriteTuple(os, v.x, v.y);
    }

    static constexpr Vec2 Scale(const Vec2& a, const Vec2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
    // z of the 3D cross product: positive when b is counter-clockwise of a.
    static constexpr float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }
    static float Distance(const Vec2& a, const Vec2& b) { return (a - b).Length(); }
    static constexpr Vec2 Min(const Vec2& a, const Vec2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vec2 Max(const Vec2& a, const Vec2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // a turned a quarter turn counter-clockwise.
    static constexpr Vec2 Perpendicular(const Vec2& a) { return {-a.y, a.x}; }

    static constexpr Vec2 LerpUnclamped(const Vec2& a, const Vec2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }

    // v shortened to maxLength if it is longer; direction kept. A negative
    // limit counts as 0 (it must not turn the vector round).
    static Vec2 ClampLength(const Vec2& v, float maxLength) {
        if (!(maxLength > 0.0f)) return Zero();
        const float sqr = v.SqrLength();
        if (sqr <= maxLength * maxLength) return v;
        return v * (maxLength / std::sqrt(sqr));
    }
    static Vec2 ClampMagnitude(const Vec2& v, float maxLength) { return ClampLength(v, maxLength); }

    // current moved towards target by at most maxDistance, never past it.
    static Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxDistance) {
        const Vec2 delta = target - current;
        const float sqr = delta.SqrLength();
        if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
        return current + delta * (maxDistance / std::sqrt(sqr));
    }

    // Unsigned angle between the directions, in degrees [0, 180]; 0 when
    // either is (near) zero.
    // (atan2 of sine and cosine parts, not acos: exact for small turns too).
    static float Angle(const Vec2& from, const Vec2& to) {
        if (from.SqrLength() * to.SqrLength() < 1e-30f) return 0.0f;
        return std::atan2(std::fabs(Cross(from, to)), Dot(from, to)) * Math::kRad2Deg;
    }
    // Angle(from, to), positive when to is counter-clockwise of from
    // (SignedAngle(Right, Up) = +90), as on screen with y up.
    static float SignedAngle(const Vec2& from, const Vec2& to) {
        return Angle(from, to) * Math::Sign(Cross(from, to));
    }

    // Projection of v onto the line of onNormal; zero when onNormal is zero.
    static Vec2 Project(const Vec2& v, const Vec2& onNormal) {
        const float sqr = onNormal.SqrLength();
        if (sqr < 1e-15f) return Zero();
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    static constexpr Vec2 Reflect(const Vec2& v, const Vec2& normal) {
        return v - normal * (2.0f * Dot(v, normal));
    }
};

}  // namespace Kestrel::Engine
