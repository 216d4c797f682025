#pragma once

// The save store for one record type and one profile type.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Log.h"
#include "engine/platform/PngImage.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/JsonSaver.h"
#include "game/GameSaver/SaveLoadReport.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/GameSaver/ScriptableSaveDataGeneric.h"

namespace Kestrel::GameSaver {

// The store for one record type TSave and one profile type TProfile. Every
// closed type has its own static state: the record, read from its file on
// first use and kept for the whole run, the profiles by name, and its events.
// Callers change the record in place and call SaveChanged(), which writes it
// at once. A write that fails is logged (path and reason) and the record
// stays in memory; the next write tries again. A file that exists but cannot
// be read is never written over in the same run; one that does not decode is
// kept as <file>.damaged before a new record replaces it. While another
// running game holds the data directory (Engine::DataDirectoryLock) nothing
// is written: this game plays on with its record in memory.
template <class TSave, class TProfile>
class GameSaverGeneric : public GameSaverBase {
public:
    // The record; read from its file (or created and written) on first use.
    // Do not keep the reference across DeleteAllSaves, which drops the record.
    static TSave& Save() {
        if (!Get().save) LoadSaveFromFile();
        return *Get().save;
    }

    // Writes the record. OnSavedSave is raised only when the write succeeded.
    static void SaveChanged() {
        Get().onBeforeSavingSave.Raise();
        if (SaveToDisc()) Get().onSavedSave.Raise();
    }

    // The named profile (case-sensitive), read or created on first request.
    // Null for a name that would reach outside the saves directory.
    static std::shared_ptr<TProfile> GetProfile(const std::string& name) {
        if (RefuseProfileName(name)) return nullptr;
        return LoadProfileFromFile(name);
    }

    // Writes a profile obtained with GetProfile before; any other name is an
    // error and nothing is written.
    static void SaveProfile(const std::string& name) {
        if (RefuseProfileName(name)) return;
        if (!FindProfile(name)) {
            Engine::Log::Error("Profile \"{0}\" was never loaded; nothing is written", name);
            return;
        }
        Get().onBeforeSavingProfile.Raise(name);
        if (SaveProfileToDisc(name)) Get().onSavedProfile.Raise(name);
    }

    // name + ".png" in the saves directory, never scrambled.
    static bool SaveTexture(const Engine::PngImage& texture, std::string_view name) {
        Get();
        return SaveTextureFile(texture, name);
    }
    // None when there is no such picture (no error) or it cannot be read (logged).
    static std::optional<Engine::PngImage> LoadTexture(std::string_view name) {
        Get();
        return LoadTextureFile(name);
    }

    // What the first read of the record found and did (nothing before it).
    static const SaveLoadReport& LoadReport() { return Get().loadReport; }

    static Engine::CallbackList<>& OnBeforeLoadSave() { return Get().onBeforeLoadSave; }
    static Engine::CallbackList<>& OnLoadedSave() { return Get().onLoadedSave; }
    static Engine::CallbackList<>& OnBeforeSavingSave() { return Get().onBeforeSavingSave; }
    static Engine::CallbackList<>& OnSavedSave() { return Get().onSavedSave; }
    static Engine::CallbackList<std::string>& OnBeforeLoadProfile() { return Get().onBeforeLoadProfile; }
    static Engine::CallbackList<std::string>& OnLoadedProfile() { return Get().onLoadedProfile; }
    static Engine::CallbackList<std::string>& OnBeforeSavingProfile() { return Get().onBeforeSavingProfile; }
    static Engine::CallbackList<std::string>& OnSavedProfile() { return Get().onSavedProfile; }

private:
    using ProfileEntry = std::pair<std::string, std::shared_ptr<TProfile>>;

    struct State {
        Engine::CallbackList<> onBeforeLoadSave;
        Engine::CallbackList<> onLoadedSave;
        Engine::CallbackList<> onBeforeSavingSave;
        Engine::CallbackList<> onSavedSave;
        Engine::CallbackList<std::string> onBeforeLoadProfile;
        Engine::CallbackList<std::string> onLoadedProfile;
        Engine::CallbackList<std::string> onBeforeSavingProfile;
        Engine::CallbackList<std::string> onSavedProfile;
        std::shared_ptr<TSave> save;
        std::vector<ProfileEntry> profiles;  // in the order first requested
        SaveLoadReport loadReport;
    };

    static std::unique_ptr<State>& Slot() {
        static std::unique_ptr<State> state;
        return state;
    }

    // The static set-up runs on the first use of this store type.
    static State& Get() {
        auto& state = Slot();
        if (!state) {
            state = std::make_unique<State>();
            OnSavesDeleted().Subscribe(&Slot(), [] { SavesDeleted(); });
            RegisterForget([] { Slot().reset(); });
        }
        return *state;
    }

    static void SavesDeleted() {
        Get().save.reset();
        std::vector<std::string> names;
        for (const auto& entry : Get().profiles) names.push_back(entry.first);
        for (const auto& name : names) {
            FindProfile(name)->second.reset();
            SaveProfile(name);
        }
        SaveChanged();
    }

    static void UseKeyOfCurrentSettings() { JsonSaver::EncryptionKey = GetEncryptionKeyWithCurrentSettings(); }

    // --- the save record ---

    static void LoadSaveFromFile() {
        MayWrite();  // a game that holds the data directory holds it from its first read
        Get().onBeforeLoadSave.Raise();
        LoadSaveFromDisc();
        SaveLoadReport& report = Get().loadReport;
        report.newRecord = !Get().save;
        if (report.newRecord) {
            Get().save = std::make_shared<TSave>();
            report.newRecordWritten = SaveToDisc();
        }
        Get().onLoadedSave.Raise();
    }

    static ScriptableSaveDataGeneric<TSave>* SaveOverrideAsset() {
        if (!SavePlatform::IsEditor()) return nullptr;
        ScriptableSaveDataBase* asset = Settings().SaveOverride();
        if (!asset) return nullptr;
        auto* typed = dynamic_cast<ScriptableSaveDataGeneric<TSave>*>(asset);
        if (!typed)
            Engine::Log::Error("Save override {0} does not hold this store's record type; the save file is used",
                               asset->GetPath());
        return typed;
    }

    static void LoadSaveFromDisc() {
        std::shared_ptr<TSave> save;
        if (auto* asset = SaveOverrideAsset()) {
            save = asset->SaveObject();
        } else {
            UseKeyOfCurrentSettings();
            SaveLoadReport report;
            save = JsonSaver::LoadJson<TSave>(Settings().SavesFullDirectory(), Settings().SaveName(), &report.found);
            AfterRead(SaveFilePath(), report.found, report.keptAs);
            Get().loadReport = report;
        }
        Get().save = save;
        CallAfterDeserialize(save.get());
    }

    static bool SaveToDisc() {
        std::shared_ptr<TSave> save = Get().save;
        CallBeforeSerialize(save.get());
        if (auto* asset = SaveOverrideAsset()) {
            asset->SetSaveObject(save);
            asset->SetDirty();
            return true;
        }
        if (IsHeldBack(SaveFilePath()) || !MayWrite()) return false;
        UseKeyOfCurrentSettings();
        return JsonSaver::SaveToJson(save.get(), Settings().SavesFullDirectory(), Settings().SaveName());
    }

    static std::filesystem::path SaveFilePath() {
        return JsonSaver::PathOf(Settings().SavesFullDirectory(), Settings().SaveName());
    }
    static std::filesystem::path ProfileFilePath(std::string_view name) {
        return JsonSaver::PathOf(Settings().SavesFullDirectory(), GetProfileFileName(name));
    }

    // --- profiles ---

    static ProfileEntry* FindProfile(std::string_view name) {
        for (auto& entry : Get().profiles)
            if (entry.first == name) return &entry;
        return nullptr;
    }

    static void PutProfile(const std::string& name, std::shared_ptr<TProfile> profile) {
        if (auto* entry = FindProfile(name))
            entry->second = std::move(profile);
        else
            Get().profiles.emplace_back(name, std::move(profile));
    }

    // An entry emptied by DeleteAllSaves is read (or created) again rather
    // than handed out as none.
    static std::shared_ptr<TProfile> LoadProfileFromFile(const std::string& name) {
        if (auto* entry = FindProfile(name); entry && entry->second) return entry->second;
        Get().onBeforeLoadProfile.Raise(name);
        std::shared_ptr<TProfile> profile = LoadProfileFromDisc(name);
        if (!profile) {
            profile = std::make_shared<TProfile>();
            PutProfile(name, profile);
            SaveProfileToDisc(name);
        }
        Get().onLoadedProfile.Raise(name);
        return profile;
    }

    static ScriptableSaveDataGeneric<TProfile>* ProfileOverrideAsset(std::string_view name) {
        ScriptableSaveDataGeneric<TProfile>* asset = nullptr;
        if (SavePlatform::IsEditor()) Settings().template TryGetProfileOverride<TProfile>(name, asset);
        return asset;
    }

    static std::shared_ptr<TProfile> LoadProfileFromDisc(const std::string& name) {
        std::shared_ptr<TProfile> profile;
        if (auto* asset = ProfileOverrideAsset(name)) {
            profile = asset->SaveObject();
        } else {
            UseKeyOfCurrentSettings();
            ReadOutcome found = ReadOutcome::NoRecord;
            profile = JsonSaver::LoadJson<TProfile>(Settings().SavesFullDirectory(), GetProfileFileName(name), &found);
            std::filesystem::path keptAs;
            AfterRead(ProfileFilePath(name), found, keptAs);
        }
        CallAfterDeserialize(profile.get());
        PutProfile(name, profile);
        return profile;
    }

    static bool SaveProfileToDisc(const std::string& name) {
        std::shared_ptr<TProfile> profile = FindProfile(name)->second;
        CallBeforeSerialize(profile.get());
        if (auto* asset = ProfileOverrideAsset(name)) {
            asset->SetSaveObject(profile);
            asset->SetDirty();
            return true;
        }
        if (IsHeldBack(ProfileFilePath(name)) || !MayWrite()) return false;
        UseKeyOfCurrentSettings();
        return JsonSaver::SaveToJson(profile.get(), Settings().SavesFullDirectory(), GetProfileFileName(name));
    }
};

}  // namespace Kestrel::GameSaver
