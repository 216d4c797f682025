/*
 * Does for three components what Vec2i does for two: integer arithmetic that stays in int, and a
 * switch to Vec3 as soon as a float factor or divisor appears. Lengths and distances are summed in
 * int and only then turned into a float for the square root. Equality and the std::hash
 * specialisation at the end cover the same three components, which lets cells serve as keys in
 * unordered containers.
 */
#pragma once

// A 3D integer vector: tile-grid cells. Converts implicitly to Vec3; the
// other way goes through FloorToInt, RoundToInt or CeilToInt.

#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>

#include "engine/math/MathFormat.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Engine {

struct Vec3i {
    int x = 0;
    int y = 0;
    int z = 0;

    static constexpr Vec3i Zero() { return {0, 0, 0}; }
    static constexpr Vec3i One() { return {1, 1, 1}; }
    static constexpr Vec3i Up() { return {0, 1, 0}; }
    static constexpr Vec3i Down() { return {0, -1, 0}; }
    static constexpr Vec3i Forward() { return {0, 0, 1}; }
    static constexpr Vec3i Back() { return {0, 0, -1}; }
    static constexpr Vec3i Right() { return {1, 0, 0}; }
    static constexpr Vec3i Left() { return {-1, 0, 0}; }

    // Being implicit, this also lets Vec3's own operators accept a Vec3i beside a Vec3, with a
    // Vec3 as the result. Components beyond 2^24 in magnitude may lose their lowest digits.
    constexpr operator Vec3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // Index 0 is x and 1 is y; anything else, negative values included, reads z without a check.
    constexpr int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    // The three squares are added in int and must not overflow: with all components equal, 26754
    // still fits and 26755 does not.
    constexpr int SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(static_cast<float>(SqrLength())); }
    float Magnitude() const { return Length(); }

    constexpr Vec3i& operator+=(const Vec3i& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3i& operator-=(const Vec3i& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3i& operator*=(int s) { x *= s; y *= s; z *= s; return *this; }

    friend constexpr Vec3i operator+(Vec3i a, const Vec3i& b) { return a += b; }
    friend constexpr Vec3i operator-(Vec3i a, const Vec3i& b) { return a -= b; }
    friend constexpr Vec3i operator-(const Vec3i& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3i operator*(Vec3i a, int s) { return a *= s; }
    friend constexpr Vec3i operator*(int s, Vec3i a) { return a *= s; }
    // Integer division, truncating towards zero.
    friend constexpr Vec3i operator/(const Vec3i& a, int s) { return {a.x / s, a.y / s, a.z / s}; }
    // A float factor gives a float vector, never a silently truncated one.
    friend constexpr Vec3 operator*(const Vec3i& a, float s) { return Vec3(a) * s; }
    friend constexpr Vec3 operator*(float s, const Vec3i& a) { return Vec3(a) * s; }
    // Dividing by a float keeps fractions, so (3, 1, -3) / 2.0f is (1.5, 0.5, -1.5), where the int
    // overload gives (1, 0, -1). An int divisor of 0 is undefined behaviour.
    friend constexpr Vec3 operator/(const Vec3i& a, float s) { return Vec3(a) / s; }
    friend constexpr bool operator==(const Vec3i& a, const Vec3i& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend constexpr bool operator!=(const Vec3i& a, const Vec3i& b) { return !(a == b); }

    friend std::ostream& operator<<(std::ostream& os, const Vec3i& v) {
        return MathFormat::WriteTuple(os, v.x, v.y, v.z);
    }

    static constexpr Vec3i Scale(const Vec3i& a, const Vec3i& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr int Dot(const Vec3i& a, const Vec3i& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The subtraction happens in int before any conversion, so close cells far from the origin
    // keep their exact difference.
    static float Distance(const Vec3i& a, const Vec3i& b) { return (a - b).Length(); }
    // Works per component, so the result may equal neither input: (1, 5, 2) and (3, 0, 2) give (1,
    // 0, 2). Together with Max it yields the opposite corners of the box around two cells.
    static constexpr Vec3i Min(const Vec3i& a, const Vec3i& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vec3i Max(const Vec3i& a, const Vec3i& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }

    // Rounds down on both sides of zero, so each cell covers a span of exactly 1: -0.25 falls in
    // cell -1 and 0.25 in cell 0. A bare cast would put both in cell 0.
    static Vec3i FloorToInt(const Vec3& v) {
        return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)),
                static_cast<int>(std::floor(v.z))};
    }
    static Vec3i CeilToInt(const Vec3& v) {
        return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y)),
                static_cast<int>(std::ceil(v.z))};
    }
    // Nearest integer, halves to the even neighbour (as game engines round).
    static Vec3i RoundToInt(const Vec3& v) {
        // The halfway rule depends on the floating-point rounding mode in force; by default 0.5
        // gives 0, 1.5 gives 2 and -2.5 gives -2.
        return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y)),
                static_cast<int>(std::nearbyint(v.z))};
    }
};

}  // namespace Kestrel::Engine

// Must be visible before a std::unordered_map or std::unordered_set keyed by Vec3i is instantiated
// with the default hasher.
template <>
struct std::hash<Kestrel::Engine::Vec3i> {
    std::size_t operator()(const Kestrel::Engine::Vec3i& v) const noexcept {
        std::size_t h = std::hash<int>{}(v.x);
        h ^= std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        // Folds z into a hash that already mixes x and y, so all three components and their order
        // count. Any field added to operator== may be left out here, but a field that operator==
        // ignores must not be hashed, or equal keys could land in different buckets.
        h ^= std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};
