/*
 * Provides exact integer arithmetic on coordinate pairs, with explicit rounding functions to come
 * back from Vec2. Integer operands stay integers, while a float factor or divisor first converts
 * the vector and continues in Vec2's operators. Equality and the std::hash specialisation at the
 * end both use x and y, so the type can be a key in unordered containers.
 */
#pragma once

// A 2D integer vector: board positions (x = row, y = column) and swipe
// vectors on screen (x right, y up). Converts implicitly to Vec2.

#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>

#include "engine/math/MathFormat.h"
#include "engine/math/Vec2.h"

namespace Kestrel::Engine {

struct Vec2i {
    int x = 0;
    int y = 0;

    static constexpr Vec2i Zero() { return {0, 0}; }
    static constexpr Vec2i One() { return {1, 1}; }
    static constexpr Vec2i Up() { return {0, 1}; }
    static constexpr Vec2i Down() { return {0, -1}; }
    static constexpr Vec2i Right() { return {1, 0}; }
    static constexpr Vec2i Left() { return {-1, 0}; }

    // Lets a Vec2i be passed wherever a Vec2 is expected, so adding a Vec2i to a Vec2 yields a
    // Vec2. Magnitudes above 2^24 may be rounded, as float cannot hold every larger integer.
    constexpr operator Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // No range check: every index other than 0 selects y.
    constexpr int operator[](int i) const { return i == 0 ? x : y; }
    constexpr int& operator[](int i) { return i == 0 ? x : y; }

    // Computed in int, so the sum must stay within int range; a component of 46341 already
    // overflows when squared.
    constexpr int SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(static_cast<float>(SqrLength())); }
    float Magnitude() const { return Length(); }

    constexpr Vec2i& operator+=(const Vec2i& o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2i& operator-=(const Vec2i& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2i& operator*=(int s) { x *= s; y *= s; return *this; }

    friend constexpr Vec2i operator+(Vec2i a, const Vec2i& b) { return a += b; }
    friend constexpr Vec2i operator-(Vec2i a, const Vec2i& b) { return a -= b; }
    friend constexpr Vec2i operator-(const Vec2i& a) { return {-a.x, -a.y}; }
    friend constexpr Vec2i operator*(Vec2i a, int s) { return a *= s; }
    friend constexpr Vec2i operator*(int s, Vec2i a) { return a *= s; }
    // Integer division, truncating towards zero.
    friend constexpr Vec2i operator/(const Vec2i& a, int s) { return {a.x / s, a.y / s}; }
    // A float factor gives a float vector, never a silently truncated one.
    friend constexpr Vec2 operator*(const Vec2i& a, float s) { return Vec2(a) * s; }
    friend constexpr Vec2 operator*(float s, const Vec2i& a) { return Vec2(a) * s; }
    // The divisor's type picks the overload: (3, 1) / 2 is (1, 0), but (3, 1) / 2.0f is (1.5,
    // 0.5). A double such as 2.0 fits the int and float versions equally well and is ambiguous, so
    // write the f suffix.
    friend constexpr Vec2 operator/(const Vec2i& a, float s) { return Vec2(a) / s; }
    friend constexpr bool operator==(const Vec2i& a, const Vec2i& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(const Vec2i& a, const Vec2i& b) { return !(a == b); }

    friend std::ostream& operator<<(std::ostream& os, const Vec2i& v) {
        return MathFormat::WriteTuple(os, v.x, v.y);
    }

    static constexpr Vec2i Scale(const Vec2i& a, const Vec2i& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr int Dot(const Vec2i& a, const Vec2i& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vec2i& a, const Vec2i& b) { return (a - b).Length(); }
    static constexpr Vec2i Min(const Vec2i& a, const Vec2i& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vec2i Max(const Vec2i& a, const Vec2i& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }

    // The floor must come before the cast, which alone would truncate towards zero: -0.5 becomes
    // -1 here, not 0. The rounded value has to fit in an int, otherwise the cast is undefined.
    static Vec2i FloorToInt(const Vec2& v) {
        return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y))};
    }
    static Vec2i CeilToInt(const Vec2& v) {
        return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y))};
    }
    // Nearest integer, halves to the even neighbour (as game engines round).
    static Vec2i RoundToInt(const Vec2& v) {
        // nearbyint follows the current floating-point rounding mode; in the default mode 2.5
        // gives 2 and 3.5 gives 4.
        return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y))};
    }
};

}  // namespace Kestrel::Engine

template <>
struct std::hash<Kestrel::Engine::Vec2i> {
    std::size_t operator()(const Kestrel::Engine::Vec2i& v) const noexcept {
        std::size_t h = std::hash<int>{}(v.x);
        // Shifting and adding the running hash makes the result depend on component order. A plain
        // XOR of the two hashes would give (1, 2) and (2, 1) the same value and send every pair
        // with x == y to 0.
        h ^= std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};
