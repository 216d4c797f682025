#pragma once

// What every save store shares: the saves directory, scrambling and the file operations.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/CallbackList.h"
#include "engine/platform/PngImage.h"
#include "game/GameSaver/GameSaverSettings.h"
#include "game/GameSaver/ISaveLoadReciever.h"
#include "game/GameSaver/ReadOutcome.h"

namespace Kestrel::GameSaver {

// What every save store shares: the settings in force, deleting the save
// files and the pictures beside them. Everything is static; there is no
// store object.
class GameSaverBase {
public:
    // Raised by DeleteAllSaves after the files are gone; every store type in
    // use then writes its emptied record and profiles.
    static Engine::CallbackList<>& OnSavesDeleted();

    // Found on first use ("GameSaverSettings" among the assets, else the code
    // defaults) and kept for the rest of the run.
    static GameSaverSettings& Settings();

    // Deletes every file directly inside the saves directory (subdirectories
    // stay), then raises OnSavesDeleted. Answers how many files were deleted.
    static std::size_t DeleteAllSaves();
    // The same without the event; answers how many files were deleted.
    static std::size_t DeleteSaves();

    // Back to the state of a new process: no settings, no record, no profiles,
    // no subscribers. For tests and tools that start the game more than once.
    static void ForgetEverything();

protected:
    static std::string GetProfileFileName(std::string_view profileName);
    // Logs the refusal of a name that would reach outside the saves directory.
    static bool RefuseProfileName(std::string_view profileName);
    // Development build (or editor): EncryptInDevBuilds, else EncryptInRelease;
    // a set flag gives the settings' key, otherwise 0.
    static int GetEncryptionKeyWithCurrentSettings();

    static bool SaveTextureFile(const Engine::PngImage& texture, std::string_view name);
    static std::optional<Engine::PngImage> LoadTextureFile(std::string_view name);

    // A file that exists but could not be read is not written over for the
    // rest of the run: its content may be the player's progress.
    static void HoldBack(const std::filesystem::path& file, std::string_view why);
    // False while another running game holds the data directory: this one
    // then writes no save file (told once, as a warning, when first asked).
    static bool MayWrite();
    static bool IsHeldBack(const std::filesystem::path& file);
    // Copies a file that did not decode to <file>.damaged (or .damaged-2, -3,
    // ... when that holds something else) before a new record replaces it.
    // False, and the file is held back, when no copy could be made.
    static bool KeepDamagedFile(const std::filesystem::path& file, std::filesystem::path& keptAs);
    // Decides from what a read found whether the file may be written over.
    static void AfterRead(const std::filesystem::path& file, ReadOutcome found, std::filesystem::path& keptAs);

    // Each store type registers how to forget its own state.
    static void RegisterForget(std::function<void()> forget);

    template <class T>
    static void CallBeforeSerialize(T* record) {
        if constexpr (std::is_base_of_v<ISaveLoadReciever, T>)
            if (record) record->OnBeforeSerialize();
    }
    template <class T>
    static void CallAfterDeserialize(T* record) {
        if constexpr (std::is_base_of_v<ISaveLoadReciever, T>)
            if (record) record->OnAfterDeserialize();
    }

private:
    static GameSaverSettings& GetSettings();
    static void ReportRefusedKey(const GameSaverSettings& settings);
};

}  // namespace Kestrel::GameSaver
