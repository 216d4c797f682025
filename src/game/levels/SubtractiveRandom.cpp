/*
 * Fills a 55-word table from the seed, mixes it four times, then makes each draw by subtracting
 * two table words and storing the result back. The order of draws is therefore part of the state.
 */
#include "game/levels/SubtractiveRandom.h"

#include <limits>

namespace Kestrel {

namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMSeed = 161803398;

// The generator's arithmetic wraps around 32 bits (large seeds leave
// negative words in the table); signed overflow would be undefined.
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The lowest int32 has no positive counterpart, so negating it would overflow; seeds 5 and -5
    // give the same sequence.
    const std::int32_t d = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    std::int32_t mj = kMSeed - d;
    _table[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 visits each slot 1 to 54 once: 21, 42, 8
        // and so on.
        const int ii = (21 * i) % 55;
        _table[ii] = mk;
        mk = WrappingSubtract(mj, mk);
        if (mk < 0) mk = WrappingAdd(mk, MBIG);
        mj = _table[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            // The partner is 31 slots ahead, wrapping within 1..55: i = 1 uses 32, i = 25 uses 1.
            _table[i] = WrappingSubtract(_table[i], _table[1 + (i + 30) % 55]);
            if (_table[i] < 0) _table[i] = WrappingAdd(_table[i], MBIG);
        }
    }
}

std::int32_t SubtractiveRandom::Next() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    std::int32_t r = WrappingSubtract(_table[_inext], _table[_inextp]);
    // Keeps the maximum itself out of the results.
    if (r == MBIG) --r;
    if (r < 0) r = WrappingAdd(r, MBIG);
    _table[_inext] = r;
    return r;
}

}  // namespace Kestrel
