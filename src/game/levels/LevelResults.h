#pragma once

// LevelResults: the best result of every level played, kept in a results file of its own.

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Kestrel {

// The best stars and the fewest moves of each level finished, by level id
// (the level container's entry name), and whether the player has seen the
// ending. It lives in Results.json beside the progress record and is never
// part of it: the progress record and its file stay as they are.
struct LevelResults {
    static constexpr const char* kFileName = "Results";
    // An edited file may list no more levels than this.
    static constexpr std::size_t kMaxLevels = 10000;

    struct Best {
        int stars = 0;  // 1 to 3
        int moves = 0;  // the fewest moves a level was finished in

        bool operator==(const Best&) const = default;
    };

    std::map<std::string, Best> levels;
    bool endingShown = false;

    // Keeps the better of what was kept and this finish (stars and moves
    // each on their own); answers whether anything changed.
    bool Keep(const std::string& levelId, int stars, int moves);
    std::optional<Best> Of(const std::string& levelId) const;

    bool operator==(const LevelResults&) const = default;
};

void to_json(nlohmann::ordered_json& json, const LevelResults& results);
// A member of the wrong type or out of range throws; missing members keep
// their new-record values.
void from_json(const nlohmann::ordered_json& json, LevelResults& results);

}  // namespace Kestrel
