#pragma once

// The engine's shared random generator (uniform integers and floats).

#include <cstdint>
#include <random>

namespace Kestrel::Engine {

// The engine's shared random generator. Seedable, so runs can be repeated.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 5489u) : _engine(seed) {}

    void Seed(std::uint32_t seed) { _engine.seed(seed); }
    // A uniform integer in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A uniform float in [min, max].
    float Range(float min, float max);
    // A uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 _engine;
};

}  // namespace Kestrel::Engine
