#pragma once

// Scalar helpers shared by the value types and by game code. They follow the
// conventions of common game engines (angles in degrees, clamped lerps,
// Approximately with a relative epsilon), so ported tuning code keeps its
// meaning.

#include <cmath>
#include <limits>

namespace Kestrel::Engine::Math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Smallest positive float; the absolute floor of Approximately.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// current moved towards target by at most maxDelta, never past it.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float diff = target - current;
    const float size = diff < 0 ? -diff : diff;
    if (size <= maxDelta) return target;
    return current + (diff < 0 ? -maxDelta : maxDelta);
}

// 1 for zero and positive values, -1 for negative ones (as game engines do).
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// True when a and b differ by less than a millionth of the larger magnitude
// (or by next to nothing near zero).
inline bool Approximately(float a, float b) {
    const float largest = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * largest, Epsilon * 8.0f);
}

// t wrapped into [0, length); 0 for a length of 0 or less (a loop of no
// length must not turn a tween's value into NaN).
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float r = t - std::floor(t / length) * length;
    return Clamp(r, 0.0f, length);
}

// t bouncing between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed difference target - current in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace Kestrel::Engine::Math
