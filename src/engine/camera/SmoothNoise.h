#pragma once

// One-dimensional gradient noise: smooth, in [-1, 1], 0 at whole numbers,
// and the same for the same seed and position on every run.

#include <cstdint>

namespace Kestrel::Engine::SmoothNoise {

float At(std::uint32_t seed, float x);

}  // namespace Kestrel::Engine::SmoothNoise
