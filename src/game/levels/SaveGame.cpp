/*
 * Converts the progress record to and from JSON. Writing builds a fresh object in a fixed member
 * order; reading goes member by member through two checked helpers that skip absent names and
 * throw on a wrong type, so older or shorter records still load.
 */
#include "game/levels/SaveGame.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Kestrel {

namespace {

void ReadInt(const nlohmann::ordered_json& json, const char* name, int& field) {
    auto member = json.find(name);
    if (member == json.end()) return;
    // A number with a fraction part is refused too: 3.0 is stored as a float and throws here.
    if (!member->is_number_integer()) throw std::invalid_argument(std::string(name) + " is not an integer");
    // Parsed non-negative integers are stored unsigned. They are compared as 64-bit unsigned,
    // since a huge value read as signed could turn negative and pass the range check; 3000000000
    // throws here.
    if (member->is_number_unsigned()) {
        auto value = member->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            throw std::out_of_range(std::string(name) + " " + std::to_string(value) + " is out of range");
        field = static_cast<int>(value);
        return;
    }
    auto value = member->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::out_of_range(std::string(name) + " " + std::to_string(value) + " is out of range");
    field = static_cast<int>(value);
}

void ReadBool(const nlohmann::ordered_json& json, const char* name, bool& field) {
    auto member = json.find(name);
    if (member == json.end()) return;
    if (!member->is_boolean()) throw std::invalid_argument(std::string(name) + " is not true or false");
    field = member->get<bool>();
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const SaveGame& save) {
    json = nlohmann::ordered_json::object();
    json["DisplayLevel"] = save.DisplayLevel;
    json["Attempts"] = save.Attempts;
    json["Tutorial"] = save.Tutorial;
    json["Index"] = save.Index;
    json["LevelIndex"] = save.LevelIndex;
    json["CycleIndex"] = save.CycleIndex;
    json["Seed"] = save.Seed;
}

// Fields are assigned in place, one after another: if Index is bad, DisplayLevel, Attempts and
// Tutorial have already been overwritten when the exception leaves.
void from_json(const nlohmann::ordered_json& json, SaveGame& save) {
    if (!json.is_object()) throw std::invalid_argument("a save record is a JSON object");
    ReadInt(json, "DisplayLevel", save.DisplayLevel);
    ReadInt(json, "Attempts", save.Attempts);
    ReadBool(json, "Tutorial", save.Tutorial);
    ReadInt(json, "Index", save.Index);
    ReadInt(json, "LevelIndex", save.LevelIndex);
    ReadInt(json, "CycleIndex", save.CycleIndex);
    ReadInt(json, "Seed", save.Seed);
}

}  // namespace Kestrel
