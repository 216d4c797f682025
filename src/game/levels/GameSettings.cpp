/*
 * Reads and writes on/off settings in the preferences and words them for display. One table pairs
 * each key with its name; IsKnown and Text both search it, so a key missing there can't be set and
 * has no name to show.
 */
#include "game/levels/GameSettings.h"

#include "engine/platform/Preferences.h"

namespace Kestrel {

namespace {

struct Setting {
    std::string_view key;
    std::string_view name;
};

constexpr Setting kSettings[] = {
    {GameSettings::kSound, "Sound"},
    {GameSettings::kVibration, "Vibration"},
    {GameSettings::kHintButton, "Hint button"},
};

}  // namespace

bool GameSettings::IsKnown(std::string_view key) {
    for (const Setting& setting : kSettings)
        if (setting.key == key) return true;
    return false;
}

bool GameSettings::IsOn(const Engine::Preferences& preferences, std::string_view key) {
    return preferences.GetInt(key, 1) != 0;
}

void GameSettings::Set(Engine::Preferences& preferences, std::string_view key, bool on) {
    // An unknown key leaves the preferences untouched, with nothing saved.
    if (!IsKnown(key)) return;
    preferences.SetInt(key, on ? 1 : 0);
    preferences.Save();
}

std::string GameSettings::Text(const Engine::Preferences& preferences, std::string_view key) {
    for (const Setting& setting : kSettings)
        if (setting.key == key) return std::string(setting.name) + (IsOn(preferences, key) ? ": on" : ": off");
    // An unknown key comes back as it is, without an on or off state.
    return std::string(key);
}

}  // namespace Kestrel
