#pragma once

// Knuth's subtractive random generator, the seeded generator of the level sequence.

#include <array>
#include <cstdint>

namespace Kestrel {

// Knuth's subtractive generator (seed constant 161803398, 55 words, read
// positions 21 apart). Players' saved sequence positions depend on these
// exact numbers, so the algorithm must never change. Each draw is in
// [0, 2147483646].
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    std::int32_t Next();

private:
    std::array<std::int32_t, 56> _table{};  // entries 1..55; 0 unused
    int _inext = 0;
    int _inextp = 21;
};

}  // namespace Kestrel
