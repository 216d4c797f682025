#include "game/levels/SequenceGenerator.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Kestrel {

SequenceGenerator& SequenceGenerator::GenerateSequence(int cycles, int listLenght) {
    _sequence.clear();
    if (cycles < 1 || listLenght < 1) return *this;
    _sequence.reserve(static_cast<std::size_t>(cycles) * static_cast<std::size_t>(listLenght));
    for (int level = 0; level < listLenght; ++level) _sequence.push_back(level);
    for (int pass = 1; pass < cycles; ++pass) AppendShuffledPass(listLenght);
    return *this;
}

// One key per level, drawn in level order, then a stable sort by key: equal
// keys keep the level order.
void SequenceGenerator::AppendShuffledPass(int listLenght) {
    std::vector<std::pair<std::int32_t, std::int32_t>> keyed;  // key, level
    keyed.reserve(static_cast<std::size_t>(listLenght));
    for (int level = 0; level < listLenght; ++level) keyed.emplace_back(random.Next(), level);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [key, level] : keyed) _sequence.push_back(level);
}

int SequenceGenerator::PickIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_sequence.size())) return -1;
    return _sequence[static_cast<std::size_t>(index)];
}

}  // namespace Kestrel
