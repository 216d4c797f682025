#pragma once

// A 3D float vector: positions, directions, scales and Euler angles (degrees).
// World frame: y is up, +z forward, +x right.

#include <cmath>
#include <ostream>

#include "engine/math/MathFormat.h"
#include "engine/math/MathUtil.h"

namespace Kestrel::Engine {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Below this length a vector counts as zero for normalisation.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }

    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    float Magnitude() const { return Length(); }
    constexpr float SqrMagnitude() const { return SqrLength(); }

    // Unit vector in the same direction; a (near) zero vector stays zero.
    Vec3 Normalized() const {
        const float length = Length();
        if (length <= kNormalizeEpsilon) return Zero();
        return {x / length, y / length, z / length};
    }
    void Normalize() { *this = Normalized(); }

    constexpr Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vec3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    friend constexpr Vec3 operator+(Vec3 a, const Vec3& b) { return a += b; }
    friend constexpr Vec3 operator-(Vec3 a, const Vec3& b) { return a -= b; }
    friend constexpr Vec3 operator-(const Vec3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return a *= s; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return a *= s; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return a /= s; }
    // Exact comparison; use ApproxEqual-style helpers where rounding matters.
    friend constexpr bool operator==(const Vec3& a, const Vec3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend constexpr bool operator!=(const Vec3& a, const Vec3& b) { return !(a == b); }

    friend std::ostream& operator<<(std::ostream& os, const Vec3& v) {
        return MathFormat::WriteTuple(os, v.x, v.y, v.z);
    }

    static constexpr Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Right-handed formula; in this frame Cross(Forward, Right) = Up.
    static constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
    static constexpr Vec3 Min(const Vec3& a, const Vec3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vec3 Max(const Vec3& a, const Vec3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }

    static constexpr Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }

    // v shortened to maxLength if it is longer; direction kept. A negative
    // limit counts as 0 (it must not turn the vector round).
    static Vec3 ClampLength(const Vec3& v, float maxLength) {
        if (!(maxLength > 0.0f)) return Zero();
        const float sqr = v.SqrLength();
        if (sqr <= maxLength * maxLength) return v;
        return v * (maxLength / std::sqrt(sqr));
    }
    static Vec3 ClampMagnitude(const Vec3& v, float maxLength) { return ClampLength(v, maxLength); }

    // current moved towards target by at most maxDistance, never past it.
    static Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
        const Vec3 delta = target - current;
        const float sqr = delta.SqrLength();
        if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
        return current + delta * (maxDistance / std::sqrt(sqr));
    }

    // Unsigned angle between the directions of a and b, in degrees [0, 180];
    // 0 when either is (near) zero.
    // (atan2 of sine and cosine parts, not acos: exact for small turns too).
    static float Angle(const Vec3& from, const Vec3& to) {
        if (from.SqrLength() * to.SqrLength() < 1e-30f) return 0.0f;
        return std::atan2(Cross(from, to).Length(), Dot(from, to)) * Math::kRad2Deg;
    }

    // Angle(from, to), positive when turning from towards to is a positive
    // rotation about axis: SignedAngle(Forward, Right, Up) = +90.
    static float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
        return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
    }

    // Projection of v onto the line of onNormal; zero when onNormal is zero.
    static Vec3 Project(const Vec3& v, const Vec3& onNormal) {
        const float sqr = onNormal.SqrLength();
        if (sqr < 1e-15f) return Zero();
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    static Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) {
        return v - Project(v, planeNormal);
    }
    // v mirrored off the plane with the given unit normal.
    static constexpr Vec3 Reflect(const Vec3& v, const Vec3& normal) {
        return v - normal * (2.0f * Dot(v, normal));
    }
};

}  // namespace Kestrel::Engine
