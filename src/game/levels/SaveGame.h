#pragma once

// SaveGame: the player's progress record and its save-file form.

#include <nlohmann/json.hpp>

namespace Kestrel {

// The player's progress, kept in the save file. The members are written in
// this order under these names, so neither may change without breaking the
// players' files.
struct SaveGame {
    int DisplayLevel = 1;  // levels completed since the tutorial
    int Attempts = 1;
    bool Tutorial = false;  // true once the tutorial has been completed
    int Index = 0;          // position in the level sequence
    int LevelIndex = 0;     // entry of the level container being played
    int CycleIndex = 0;     // 1 once the level sequence has been used up
    int Seed = 123;         // seed of the level sequence

    bool operator==(const SaveGame&) const = default;
};

void to_json(nlohmann::ordered_json& json, const SaveGame& save);
// Members missing from the text keep their new-record values; a member of
// the wrong type or out of range throws.
void from_json(const nlohmann::ordered_json& json, SaveGame& save);

}  // namespace Kestrel
