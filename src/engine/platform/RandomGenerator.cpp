/*
 * Draws uniform numbers from one engine state, so results depend on the seed and on the order of
 * calls.
 */
#include "engine/platform/RandomGenerator.h"

namespace Kestrel::Engine {

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
}

float RandomGenerator::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(_engine);
}

}  // namespace Kestrel::Engine
