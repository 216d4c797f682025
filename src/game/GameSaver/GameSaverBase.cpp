/*
 * Keeps the state and the file rules that the save stores share. One process-wide record holds the
 * settings, the forget callbacks and the set of files that must not be written over. After reading
 * a save file, a store hands the outcome to AfterRead, which either leaves the file writable, has
 * a damaged one copied aside, or holds it back. Before writing, the store has to ask IsHeldBack
 * for the file and MayWrite for the whole data directory, as nothing here stops a write by itself.
 * Pictures take a separate path, with their own name check and size bound.
 */
#include "game/GameSaver/GameSaverBase.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/RegularFile.h"
#include "game/GameSaver/JsonSaver.h"
#include "game/GameSaver/SavePlatform.h"

namespace Kestrel::GameSaver {

namespace {

namespace fs = std::filesystem;

struct SharedState {
    Engine::CallbackList<> onSavesDeleted;
    Engine::Handle<GameSaverSettings> settings;
    std::vector<std::function<void()>> forgets;
    // Compared as spelled, not as resolved on disk, so a file must be held back, asked about and
    // deleted under the same form of its path.
    std::set<fs::path> heldBack;
    bool toldDirectoryHeld = false;
};

// More copies than this of one file would mean something keeps damaging it;
// the file is then held back instead of kept once more.
constexpr int kMaxDamagedCopies = 100;

// Pictures are small; a larger file in the saves directory is refused unread.
constexpr std::size_t kMaxPictureBytes = 16 * 1024 * 1024;

// Read as the save file is: a regular file within the bound, without blocking.
std::optional<std::string> ReadWhole(const fs::path& file) {
    Engine::RegularFile::Result read = Engine::RegularFile::Read(file, JsonSaver::kMaxFileBytes);
    if (!read.IsRead()) return std::nullopt;
    return std::move(read.text);
}

// Built on the first call, so a store may register even while other static objects are still being
// initialised.
SharedState& Shared() {
    static SharedState state;
    return state;
}

// A name that stays one plain file name inside the saves directory.
bool IsPlainFileName(std::string_view name) {
    if (name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set of refused characters; without it the view
    // would end after the backslash, and a name with a NUL inside would be cut short when it
    // reaches the system.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Answers true when the name is refused. Both forms are checked because an addition can hide a bad
// name: ".." with ".png" becomes "...png", which is plain, yet the bare name is still refused.
bool RefuseName(std::string_view kind, std::string_view name, std::string_view fileName) {
    if (IsPlainFileName(name) && IsPlainFileName(fileName)) return false;
    Engine::Log::Error("{0} name \"{1}\" is refused: it would name a file outside the saves directory {2}", kind,
                       name, GameSaverBase::Settings().SavesFullDirectory().string());
    return true;
}

fs::path PicturePath(std::string_view name) {
    return GameSaverBase::Settings().SavesFullDirectory() / (std::string(name) + ".png");
}

// Eight bytes fit "0x", four digits and the terminator, so the caller masks the value to 16 bits
// first.
std::string Hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

}  // namespace

Engine::CallbackList<>& GameSaverBase::OnSavesDeleted() { return Shared().onSavesDeleted; }

GameSaverSettings& GameSaverBase::Settings() { return GetSettings(); }

GameSaverSettings& GameSaverBase::GetSettings() {
    auto& settings = Shared().settings;
    // A settings object that has since been destroyed is looked up again, and its key is reported
    // again, instead of being used through a stale handle.
    if (settings.IsAlive()) return *settings;
    GameSaverSettings* found = nullptr;
    if (auto* assets = SavePlatform::Assets()) found = assets->Load<GameSaverSettings>("GameSaverSettings");
    if (!found) found = &GameSaverSettings::DefaultSettings();
    settings = found;
    ReportRefusedKey(*found);
    return *found;
}

void GameSaverBase::ReportRefusedKey(const GameSaverSettings& settings) {
    int key = settings.AuthoredEncryptionKey();
    if (GameSaverSettings::IsEncodableKey(key)) return;
    // Only the low 16 bits matter: key 120832 is 0x1D800, so it is refused and shown as 0xD800.
    Engine::Log::Error(
        "GameSaverSettings: encryption key {0} is refused: its low 16 bits {1} lie in 0xD800-0xDFFF and would "
        "make unencodable text; the default key {2} is used",
        key, Hex(static_cast<unsigned>(key) & 0xFFFFu), GameSaverSettings::kDefaultEncryptionKey);
}

std::size_t GameSaverBase::DeleteAllSaves() {
    std::size_t deleted = DeleteSaves();
    // Raised after the count is taken: subscribers write new files here, so the directory need not
    // be empty on return.
    OnSavesDeleted().Raise();
    return deleted;
}

std::size_t GameSaverBase::DeleteSaves() {
    fs::path directory = Settings().SavesFullDirectory();
    std::error_code failure;
    if (!fs::is_directory(directory, failure)) return 0;
    // The paths are gathered before the first removal, since deleting while iterating leaves it
    // open which entries the iterator still visits. If the listing breaks off, the files found so
    // far are still deleted.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(directory, failure), end; !failure && it != end; it.increment(failure))
        if (!it->is_directory(failure)) files.push_back(it->path());
    if (failure) Engine::Log::Error("Cannot list the saves directory {0}: {1}", directory.string(), failure.message());
    std::size_t deleted = 0;
    for (const auto& file : files) {
        if (fs::remove(file, failure)) {
            ++deleted;
            Shared().heldBack.erase(file);  // nothing is left to protect
        }
        else if (failure)
            Engine::Log::Error("Cannot delete save file {0}: {1}", file.string(), failure.message());
    }
    return deleted;
}

void GameSaverBase::ForgetEverything() {
    // Taken out of the shared state first, so a callback that registers again cannot grow the list
    // while it is being walked.
    auto forgets = std::move(Shared().forgets);
    for (auto& forget : forgets) forget();
    // Assigned in place: a reference got from OnSavesDeleted stays valid, but its subscribers are
    // gone and stores must register their forgets anew.
    Shared() = SharedState{};
    Engine::DataDirectoryLock::Forget();
    GameSaverSettings::ForgetDefaultSettings();
    JsonSaver::EncryptionKey = 0;
}

std::string GameSaverBase::GetProfileFileName(std::string_view profileName) {
    return Settings().ProfilePrefix() + std::string(profileName);
}

bool GameSaverBase::RefuseProfileName(std::string_view profileName) {
    return RefuseName("Profile", profileName, GetProfileFileName(profileName));
}

int GameSaverBase::GetEncryptionKeyWithCurrentSettings() {
    const auto& settings = Settings();
    bool scramble = SavePlatform::IsDevelopmentBuild() ? settings.EncryptInDevBuilds() : settings.EncryptInRelease();
    return scramble ? settings.EncryptionKey() : 0;
}

bool GameSaverBase::SaveTextureFile(const Engine::PngImage& texture, std::string_view name) {
    if (RefuseName("Picture", name, std::string(name) + ".png")) return false;
    fs::path path = PicturePath(name);
    std::string error;
    std::vector<std::uint8_t> bytes = texture.EncodePng(&error);
    // An encoded PNG has at least its signature, so no bytes can only mean failure.
    if (bytes.empty()) {
        Engine::Log::Error("Cannot encode picture {0}: {1}", path.string(), error);
        return false;
    }
    std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Engine::AtomicFile::Write(path, content, &error)) {
        Engine::Log::Error("Cannot write picture {0}: {1}", path.string(), error);
        return false;
    }
    return true;
}

std::optional<Engine::PngImage> GameSaverBase::LoadTextureFile(std::string_view name) {
    if (RefuseName("Picture", name, std::string(name) + ".png")) return std::nullopt;
    fs::path path = PicturePath(name);
    Engine::RegularFile::Result read = Engine::RegularFile::Read(path, kMaxPictureBytes);
    // A picture that was never saved is an ordinary answer and is not logged, unlike the failures
    // below.
    if (read.outcome == Engine::RegularFile::Outcome::Missing) return std::nullopt;
    if (!read.IsRead()) {
        Engine::Log::Error("Cannot read picture {0}: {1}", path.string(), read.reason);
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes(read.text.begin(), read.text.end());
    Engine::PngImage picture(2, 2);
    std::string error;
    if (!picture.LoadPng(bytes, &error)) {
        Engine::Log::Error("Cannot load picture {0}: {1}", path.string(), error);
        return std::nullopt;
    }
    return picture;
}

void GameSaverBase::HoldBack(const fs::path& file, std::string_view why) {
    // Only the first reason for a file is logged; later calls for it change nothing.
    if (!Shared().heldBack.insert(file).second) return;
    Engine::Log::Error("Save file {0} {1}; it is left as it is for the rest of this run and play goes on with a record "
                       "in memory",
                       file.string(), why);
}

bool GameSaverBase::IsHeldBack(const fs::path& file) { return Shared().heldBack.count(file) != 0; }

bool GameSaverBase::MayWrite() {
    const fs::path directory = SavePlatform::PersistentDataDirectory();
    const Engine::DataDirectoryLock::Status& status = Engine::DataDirectoryLock::Acquire(directory);
    // Every state other than HeldElsewhere lets writing go on.
    if (status.state != Engine::DataDirectoryLock::State::HeldElsewhere) return true;
    if (!Shared().toldDirectoryHeld) {
        Shared().toldDirectoryHeld = true;
        Engine::Log::Warning("{0}", Engine::DataDirectoryLock::HeldMessage(directory, status));
    }
    return false;
}

bool GameSaverBase::KeepDamagedFile(const fs::path& file, fs::path& keptAs) {
    std::optional<std::string> bytes = ReadWhole(file);
    if (!bytes) {
        HoldBack(file, "could not be read again to keep a copy");
        return false;
    }
    // For "save" the names tried are "save.damaged", "save.damaged-2" and so on up to
    // "save.damaged-100". If the first holds other bytes and the second is free, the copy goes to
    // the second.
    for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
        std::string name = file.string();
        name.append(".damaged");
        if (copy > 1) name.append("-").append(std::to_string(copy));
        const fs::path candidate = name;
        std::error_code failure;
        // A name that cannot be checked counts as taken, so nothing unseen is written over. A
        // candidate that cannot be read never equals the bytes and is passed over too.
        if (fs::exists(candidate, failure) || failure) {
            // The same content kept before (a build that keeps reading the
            // other kind of build's file) is kept once.
            if (!failure && ReadWhole(candidate) == bytes) {
                keptAs = candidate;
                return true;
            }
            continue;
        }
        std::string error;
        // A failed write ends the search at once; only occupied names lead on to the next number.
        if (!Engine::AtomicFile::Write(candidate, *bytes, &error)) {
            Engine::Log::Error("Cannot keep save file {0} as {1}: {2}", file.string(), candidate.string(), error);
            HoldBack(file, "does not decode and no copy of it could be kept");
            return false;
        }
        keptAs = candidate;
        Engine::Log::Warning("Save file {0} does not decode; it is kept as {1} and a new record replaces it",
                             file.string(), candidate.string());
        return true;
    }
    Engine::Log::Error("Cannot keep save file {0}: {1} earlier copies are in the way", file.string(),
                       kMaxDamagedCopies);
    HoldBack(file, "does not decode and no copy of it could be kept");
    return false;
}

void GameSaverBase::AfterRead(const fs::path& file, ReadOutcome found, fs::path& keptAs) {
    if (found == ReadOutcome::Unreadable) HoldBack(file, "could not be read");
    // The answer can be dropped because a failed copy has already held the file back; keptAs is
    // then left unchanged.
    if (found == ReadOutcome::Undecodable) KeepDamagedFile(file, keptAs);
}

void GameSaverBase::RegisterForget(std::function<void()> forget) { Shared().forgets.push_back(std::move(forget)); }

}  // namespace Kestrel::GameSaver
