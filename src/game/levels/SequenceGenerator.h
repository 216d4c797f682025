#pragma once

// The level sequence: authored order, then shuffled passes from a seeded generator.

#include <cstdint>
#include <vector>

#include "game/levels/SubtractiveRandom.h"

namespace Kestrel {

// The order in which the container's levels are played: one pass in
// authored order, then shuffled passes. Only the seed and the player's
// position are saved, so the same seed and sizes must always give the same
// sequence.
class SequenceGenerator {
public:
    static constexpr std::int32_t kSeed = 123;

    SequenceGenerator() : SequenceGenerator(kSeed) {}
    explicit SequenceGenerator(std::int32_t seed) : _seed(seed), random(seed) {}

    std::int32_t Seed() const { return _seed; }
    const std::vector<std::int32_t>& Sequence() const { return _sequence; }

    // cycles passes over listLenght levels; nothing for sizes below 1.
    SequenceGenerator& GenerateSequence(int cycles, int listLenght);
    // The container index at a position; -1 outside the sequence.
    int PickIndex(int index) const;

private:
    void AppendShuffledPass(int listLenght);

    std::int32_t _seed;
    std::vector<std::int32_t> _sequence;
    SubtractiveRandom random;
};

}  // namespace Kestrel
