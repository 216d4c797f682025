#pragma once

// A set of board cells as a fixed row of 64-bit words (bit i is the cell of
// index i): the bit-board form of the solver keeps one per vehicle colour.
// Every operation is O(Words) with no branches on the contents; shifts move
// every cell by the same number of indices (0 < n < 64), dropping bits that
// leave the row.

#include <array>
#include <bit>
#include <cstdint>

namespace Kestrel {

template <int Words>
struct CellMask {
    static constexpr int kCells = 64 * Words;

    std::array<std::uint64_t, Words> words{};

    void Set(int cell) { words[static_cast<std::size_t>(cell / 64)] |= std::uint64_t{1} << (cell % 64); }
    bool Test(int cell) const { return (words[static_cast<std::size_t>(cell / 64)] >> (cell % 64)) & 1u; }
    bool Any() const {
        std::uint64_t any = 0;
        for (std::uint64_t word : words) any |= word;
        return any != 0;
    }
    int Count() const {
        int count = 0;
        for (std::uint64_t word : words) count += std::popcount(word);
        return count;
    }

    // Every cell moved n indices up (towards higher indices).
    CellMask Up(int n) const {
        CellMask moved;
        for (int i = Words - 1; i > 0; --i) moved.words[i] = (words[i] << n) | (words[i - 1] >> (64 - n));
        moved.words[0] = words[0] << n;
        return moved;
    }
    // Every cell moved n indices down.
    CellMask Down(int n) const {
        CellMask moved;
        for (int i = 0; i < Words - 1; ++i) moved.words[i] = (words[i] >> n) | (words[i + 1] << (64 - n));
        moved.words[Words - 1] = words[Words - 1] >> n;
        return moved;
    }

    CellMask& operator|=(const CellMask& other) {
        for (int i = 0; i < Words; ++i) words[i] |= other.words[i];
        return *this;
    }
    CellMask& operator^=(const CellMask& other) {
        for (int i = 0; i < Words; ++i) words[i] ^= other.words[i];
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
