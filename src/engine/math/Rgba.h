/*
 * Holds four float channels and the arithmetic to add, scale, tint and blend them. Sums,
 * differences and scalings by a float are worked out in the compound operators, which the binary
 * forms run on a by-value copy. Alpha goes through the same formula as the colour channels, so a
 * result may need WithAlpha to set its opacity again. Blending with a limited t is LerpUnclamped
 * behind a clamp.
 */
#pragma once

// A colour with alpha, float channels nominally in [0, 1] (linear arithmetic,
// no clamping except in Lerp's t).

#include <ostream>

#include "engine/math/MathFormat.h"
#include "engine/math/MathUtil.h"

namespace Kestrel::Engine {

struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    // A default-constructed colour equals Clear(), not the opaque Black().
    float a = 0;

    static constexpr Rgba White() { return {1, 1, 1, 1}; }
    static constexpr Rgba Black() { return {0, 0, 0, 1}; }
    static constexpr Rgba Clear() { return {0, 0, 0, 0}; }
    static constexpr Rgba Red() { return {1, 0, 0, 1}; }
    static constexpr Rgba Green() { return {0, 1, 0, 1}; }
    static constexpr Rgba Blue() { return {0, 0, 1, 1}; }
    static constexpr Rgba Cyan() { return {0, 1, 1, 1}; }
    static constexpr Rgba Magenta() { return {1, 0, 1, 1}; }
    // The common game engines' yellow (not pure 1, 1, 0).
    static constexpr Rgba Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Rgba Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Rgba Grey() { return Gray(); }

    // Channels given as bytes 0..255.
    static constexpr Rgba FromBytes(int r, int g, int b, int a = 255) {
        // The float divisor keeps the fraction that integer division would drop: 51 gives 0.2.
        // Arguments outside 0..255 pass through unclamped, so 510 gives 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha is summed too: Red() + Blue() is (1, 0, 1, 2).
    constexpr Rgba& operator+=(const Rgba& o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
    constexpr Rgba& operator-=(const Rgba& o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
    constexpr Rgba& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
    constexpr Rgba& operator/=(float s) { r /= s; g /= s; b /= s; a /= s; return *this; }

    friend constexpr Rgba operator+(Rgba x, const Rgba& y) { return x += y; }
    friend constexpr Rgba operator-(Rgba x, const Rgba& y) { return x -= y; }
    // Channel-wise product (tinting).
    friend constexpr Rgba operator*(const Rgba& x, const Rgba& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Rgba operator*(Rgba x, float s) { return x *= s; }
    friend constexpr Rgba operator*(float s, Rgba x) { return x *= s; }
    friend constexpr Rgba operator/(Rgba x, float s) { return x /= s; }
    friend constexpr bool operator==(const Rgba& x, const Rgba& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(const Rgba& x, const Rgba& y) { return !(x == y); }

    friend std::ostream& operator<<(std::ostream& os, const Rgba& c) {
        return MathFormat::WriteTuple(os, c.r, c.g, c.b, c.a);
    }

    static constexpr Rgba LerpUnclamped(const Rgba& x, const Rgba& y, float t) {
        // At t = 0 this is x; a t outside [0, 1] extrapolates, so going from 0.2 to 0.6 with t = 2
        // gives 1.0.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Rgba Lerp(const Rgba& x, const Rgba& y, float t) {
        return LerpUnclamped(x, y, Math::Clamp01(t));
    }
};

}  // namespace Kestrel::Engine
