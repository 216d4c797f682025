#pragma once

// The slide rules' per-turn result table for boards whose vehicles are small
// numbers (1..N): a flat array with a turn stamp, so starting a new turn is
// O(1) and no turn allocates. Offers the find / end / emplace the rules use.

#include <cstdint>
#include <utility>
#include <vector>

namespace Kestrel {

template <class Result>
class SlideResultTable {
public:
    struct Entry {
        int first = 0;
        Result second{};
        std::uint32_t stamp = 0;
    };
    using iterator = Entry*;

    explicit SlideResultTable(int vehicles = 0) : _entries(static_cast<std::size_t>(vehicles) + 1) {}

    // Forgets every result of the last turn.
    void NextTurn() {
        if (++_stamp != 0) return;
        for (Entry& entry : _entries) entry.stamp = 0;  // the stamp wrapped: old marks could match again
        _stamp = 1;
    }
    void Resize(int vehicles) { _entries.resize(static_cast<std::size_t>(vehicles) + 1); }

    iterator find(int vehicle) {
        Entry& entry = _entries[static_cast<std::size_t>(vehicle)];
        return entry.stamp == _stamp ? &entry : end();
    }
    iterator end() { return nullptr; }
    std::pair<iterator, bool> emplace(int vehicle, Result result) {
        Entry& entry = _entries[static_cast<std::size_t>(vehicle)];
        if (entry.stamp == _stamp) return {&entry, false};
        entry = Entry{vehicle, std::move(result), _stamp};
        return {&entry, true};
    }

private:
    std::vector<Entry> _entries;
    std::uint32_t _stamp = 1;
};

}  // namespace Kestrel
