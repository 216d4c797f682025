#pragma once

// The save settings asset: where the saves live and whether they are scrambled.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/data/StructDescription.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/GameSaver/ScriptableSaveDataBase.h"
#include "game/GameSaver/ScriptableSaveDataGeneric.h"

namespace Kestrel::GameSaver {

class GameSaverBase;
template <class TSave, class TProfile>
class GameSaverGeneric;

// Where the saves live and whether they are scrambled. Shipped as the data
// asset "GameSaverSettings"; without one the code defaults below hold.
class GameSaverSettings : public Engine::DataAsset {
public:
    struct ProfileOverride {
        std::string Name;
        Engine::Handle<ScriptableSaveDataBase> Profile;

        static void Describe(Engine::StructDescription<ProfileOverride>& type) {
            type.Field("Name", &ProfileOverride::Name);
            type.Field("Profile", &ProfileOverride::Profile);
        }
    };

    static constexpr int kDefaultEncryptionKey = -418;

    static void Describe(Engine::TypeDescription<GameSaverSettings>& type) {
        type.Field("_saveName", &GameSaverSettings::_saveName);
        type.Field("_profilePrefix", &GameSaverSettings::_profilePrefix);
        type.Field("_defaultProfileName", &GameSaverSettings::_defaultProfileName);
        type.Field("_savesRelativeDirectory", &GameSaverSettings::_savesRelativeDirectory);
        type.Field("_saveOverride", &GameSaverSettings::_saveOverride);
        type.Field("_profileOverrides", &GameSaverSettings::_profileOverrides);
        type.Field("_encryptInDevBuilds", &GameSaverSettings::_encryptInDevBuilds);
        type.Field("_encryptInRelease", &GameSaverSettings::_encryptInRelease);
        type.Field("_encryptionKey", &GameSaverSettings::_encryptionKey);
    }

    const std::string& SaveName() const { return _saveName; }
    void SetSaveName(std::string saveName) { _saveName = std::move(saveName); }
    const std::string& ProfilePrefix() const { return _profilePrefix; }
    const std::string& DefaultProfileName() const { return _defaultProfileName; }
    const std::string& SavesRelativeDirectory() const { return _savesRelativeDirectory; }
    void SetSavesRelativeDirectory(std::string directory) { _savesRelativeDirectory = std::move(directory); }
    ScriptableSaveDataBase* SaveOverride() const { return _saveOverride.Get(); }
    const std::vector<ProfileOverride>& ProfileOverrides() const { return _profileOverrides; }
    bool EncryptInDevBuilds() const { return _encryptInDevBuilds; }
    bool EncryptInRelease() const { return _encryptInRelease; }
    // A key that would make unencodable text is never used: the default
    // stands in for it (see IsEncodableKey).
    int EncryptionKey() const { return IsEncodableKey(_encryptionKey) ? _encryptionKey : kDefaultEncryptionKey; }
    int AuthoredEncryptionKey() const { return _encryptionKey; }

    // The persistent data directory joined with the relative directory;
    // evaluated on every use.
    std::filesystem::path SavesFullDirectory() const;
    // The file the store writes the save record to.
    std::filesystem::path SavePath() const;

    // Code defaults, made once in memory and shared.
    static GameSaverSettings& DefaultSettings();

    // The save text is ASCII, so it scrambles to valid UTF-16 unless the
    // key's low 16 bits fall among the surrogates (0xD800-0xDFFF).
    static bool IsEncodableKey(int key);

    // For tests and authoring tools (the fields are otherwise set by scene data).
    void SetEncryption(bool inDevBuilds, bool inRelease, int key);
    void SetSaveOverride(ScriptableSaveDataBase* asset) { _saveOverride = asset; }
    void AddProfileOverride(std::string name, ScriptableSaveDataBase* asset);

private:
    friend class GameSaverBase;
    template <class, class>
    friend class GameSaverGeneric;

    // The first override named exactly `name` that holds records of type T.
    template <class T>
    bool TryGetProfileOverride(std::string_view name, ScriptableSaveDataGeneric<T>*& profile) const {
        for (const auto& entry : _profileOverrides) {
            if (entry.Name != name) continue;
            if (auto* asset = dynamic_cast<ScriptableSaveDataGeneric<T>*>(entry.Profile.Get())) {
                profile = asset;
                return true;
            }
        }
        profile = nullptr;
        return false;
    }

    static void ForgetDefaultSettings();

    std::string _saveName = "SData";
    std::string _profilePrefix = "Profile_";
    std::string _defaultProfileName = "Default";
    std::string _savesRelativeDirectory = "Prog";
    Engine::Handle<ScriptableSaveDataBase> _saveOverride;
    std::vector<ProfileOverride> _profileOverrides;
    bool _encryptInDevBuilds = false;
    bool _encryptInRelease = true;
    int _encryptionKey = kDefaultEncryptionKey;

    static std::unique_ptr<GameSaverSettings> _defaultSettings;
};

}  // namespace Kestrel::GameSaver
