/*
 * Builds the save file's path from the platform's data directory, the relative directory and the
 * save name, and keeps one shared settings object, made on first use.
 */
#include "game/GameSaver/GameSaverSettings.h"

#include "game/GameSaver/SavePlatform.h"

namespace Kestrel::GameSaver {

std::unique_ptr<GameSaverSettings> GameSaverSettings::_defaultSettings;

std::filesystem::path GameSaverSettings::SavesFullDirectory() const {
    return SavePlatform::PersistentDataDirectory() / _savesRelativeDirectory;
}

std::filesystem::path GameSaverSettings::SavePath() const {
    // Appending keeps dots in the name: "a.b" gives "a.b.json".
    return SavesFullDirectory() / (_saveName + ".json");
}

GameSaverSettings& GameSaverSettings::DefaultSettings() {
    if (!_defaultSettings) _defaultSettings = std::make_unique<GameSaverSettings>();
    return *_defaultSettings;
}

// References from DefaultSettings dangle after this; its next call makes a new object.
void GameSaverSettings::ForgetDefaultSettings() { _defaultSettings.reset(); }

bool GameSaverSettings::IsEncodableKey(int key) {
    // XOR with ASCII changes only the low seven bits, so no unit crosses into or out of the
    // surrogates. Key -418 gives 0xFE5E, which passes.
    auto low = static_cast<unsigned>(key) & 0xFFFFu;
    return low < 0xD800u || low > 0xDFFFu;
}

void GameSaverSettings::SetEncryption(bool inDevBuilds, bool inRelease, int key) {
    _encryptInDevBuilds = inDevBuilds;
    _encryptInRelease = inRelease;
    _encryptionKey = key;
}

void GameSaverSettings::AddProfileOverride(std::string name, ScriptableSaveDataBase* asset) {
    _profileOverrides.push_back({std::move(name), asset});
}

}  // namespace Kestrel::GameSaver
