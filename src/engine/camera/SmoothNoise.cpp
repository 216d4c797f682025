#include "engine/camera/SmoothNoise.h"

#include <cmath>

namespace Kestrel::Engine::SmoothNoise {

namespace {

// A well-mixed 32-bit hash of the lattice point (lowbias32).
std::uint32_t Hash(std::uint32_t seed, std::int32_t cell) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(cell);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A slope in [-1, 1] for the lattice point.
float Gradient(std::uint32_t seed, std::int32_t cell) {
    return static_cast<float>(Hash(seed, cell) & 0xFFFFu) / 32767.5f - 1.0f;
}

}  // namespace

float At(std::uint32_t seed, float x) {
    const float floor = std::floor(x);
    const auto cell = static_cast<std::int32_t>(floor);
    const float t = x - floor;
    const float left = Gradient(seed, cell) * t;
    const float right = Gradient(seed, cell + 1) * (t - 1);
    const float fade = t * t * t * (t * (t * 6 - 15) + 10);
    // Two slopes meeting halfway reach at most 0.5; scale to [-1, 1].
    return 2 * (left + (right - left) * fade);
}

}  // namespace Kestrel::Engine::SmoothNoise
