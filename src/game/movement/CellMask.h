#pragma once

// A set of board cells as a fixed row of 64-bit words (bit i is the cell of
// index i): the bit-board form of the solver keeps one per vehicle colour.
// Every operation is O(Words) and needs no memory beyond the words.

#include <array>
#include <bit>
#include <cstdint>

namespace Kestrel {

template <int Words>
struct CellMask {
    static constexpr int kCells = 64 * Words;

    static_assert(Words >= 1 && Words <= 31, "the bit count sums bytes of up to 8 per word");

    std::array<std::uint64_t, Words> words{};

    void Set(int cell) { words[static_cast<std::size_t>(cell / 64)] |= std::uint64_t{1} << (cell % 64); }
    bool Test(int cell) const { return (words[static_cast<std::size_t>(cell / 64)] >> (cell % 64)) & 1u; }
    bool Any() const {
        std::uint64_t any = 0;
        for (std::uint64_t word : words) any |= word;
        return any != 0;
    }
    int Count() const {
#if defined(__x86_64__) && !defined(__POPCNT__)
        // Baseline x86-64 has no popcount instruction and std::popcount
        // becomes a library call; this bit-parallel count inlines.
        std::uint64_t sum = 0;
        for (std::uint64_t word : words) {
            word -= (word >> 1) & 0x5555555555555555ull;
            word = (word & 0x3333333333333333ull) + ((word >> 2) & 0x3333333333333333ull);
            sum += (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Full;  // bytes of at most 8 each
        }
        return static_cast<int>((sum * 0x0101010101010101ull) >> 56);
#else
        int count = 0;
        for (std::uint64_t word : words) count += std::popcount(word);
        return count;
#endif
    }

    // The highest and the lowest cell of a mask that has Any.
    int Highest() const {
        for (int i = Words - 1; i > 0; --i)
            if (words[i] != 0) return i * 64 + 63 - std::countl_zero(words[i]);
        return 63 - std::countl_zero(words[0]);
    }
    int Lowest() const {
        for (int i = 0; i < Words - 1; ++i)
            if (words[i] != 0) return i * 64 + std::countr_zero(words[i]);
        return (Words - 1) * 64 + std::countr_zero(words[Words - 1]);
    }

    CellMask& operator|=(const CellMask& other) {
        for (int i = 0; i < Words; ++i) words[i] |= other.words[i];
        return *this;
    }
    friend CellMask operator&(const CellMask& a, const CellMask& b) {
        CellMask both;
        for (int i = 0; i < Words; ++i) both.words[i] = a.words[i] & b.words[i];
        return both;
    }
    // The cells of a that are not in b.
    friend CellMask Without(const CellMask& a, const CellMask& b) {
        CellMask rest;
        for (int i = 0; i < Words; ++i) rest.words[i] = a.words[i] & ~b.words[i];
        return rest;
    }
    bool operator==(const CellMask&) const = default;
};

}  // namespace Kestrel
