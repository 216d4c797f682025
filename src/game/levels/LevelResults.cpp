/*
 * Keeps the best result of each level and turns the whole record to and from JSON. Keep merges a
 * finish into the map and Of looks one up; to_json and from_json carry that map and the ending
 * flag. Reading checks types and ranges, and throws with the path of the member that fails.
 */
#include "game/levels/LevelResults.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Kestrel {

namespace {

int ReadCount(const nlohmann::ordered_json& json, const std::string& where, const char* name, int lowest, int highest) {
    auto member = json.find(name);
    if (member == json.end()) throw std::invalid_argument(where + " has no " + name);
    if (!member->is_number_integer()) throw std::invalid_argument(where + "/" + name + " is not an integer");
    // Parsed, a count that is not negative is unsigned; one past long long is out of range too.
    const bool huge = member->is_number_unsigned() &&
                      member->get<unsigned long long>() > static_cast<unsigned long long>(highest);
    // The 0 only stands in for a number that may not fit long long; the huge test below throws
    // before it could be returned.
    const long long value = huge ? 0 : member->get<long long>();
    if (huge || value < lowest || value > highest)
        throw std::out_of_range(where + "/" + name + " " + member->dump() + " is out of range");
    return static_cast<int>(value);
}

}  // namespace

bool LevelResults::Keep(const std::string& levelId, int stars, int moves) {
    // An existing entry is left alone here, so a first result is stored whole and later ones are
    // merged below.
    auto [entry, added] = levels.try_emplace(levelId, Best{stars, moves});
    if (added) return true;
    Best& best = entry->second;
    const Best before = best;
    // 2 stars in 14 moves followed by 3 stars in 20 moves is kept as 3 stars and 14 moves.
    best.stars = std::max(best.stars, stars);
    best.moves = std::min(best.moves, moves);
    return best != before;
}

std::optional<LevelResults::Best> LevelResults::Of(const std::string& levelId) const {
    auto entry = levels.find(levelId);
    if (entry == levels.end()) return std::nullopt;
    return entry->second;
}

void to_json(nlohmann::ordered_json& json, const LevelResults& results) {
    json = nlohmann::ordered_json::object();
    // Made an object up front: with no levels it would otherwise be written as null, which
    // from_json refuses.
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (const auto& [id, best] : results.levels) levels[id] = {{"stars", best.stars}, {"moves", best.moves}};
    json["levels"] = std::move(levels);
    json["endingShown"] = results.endingShown;
}

void from_json(const nlohmann::ordered_json& json, LevelResults& results) {
    if (!json.is_object()) throw std::invalid_argument("the results are a JSON object");
    if (auto levels = json.find("levels"); levels != json.end()) {
        if (!levels->is_object()) throw std::invalid_argument("/levels is not an object");
        if (levels->size() > LevelResults::kMaxLevels) throw std::out_of_range("/levels lists too many levels");
        for (const auto& [id, best] : levels->items()) {
            const std::string where = "/levels/" + id;
            if (!best.is_object()) throw std::invalid_argument(where + " is not an object");
            // 0 stars is refused, while 0 moves is accepted.
            results.levels[id] = {ReadCount(best, where, "stars", 1, 3),
                                  ReadCount(best, where, "moves", 0, std::numeric_limits<int>::max())};
        }
    }
    if (auto shown = json.find("endingShown"); shown != json.end()) {
        if (!shown->is_boolean()) throw std::invalid_argument("/endingShown is not true or false");
        results.endingShown = shown->get<bool>();
    }
}

}  // namespace Kestrel
