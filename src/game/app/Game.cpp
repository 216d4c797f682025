#include "game/app/Game.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/ContentPath.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/LevelManagement/LevelContainer.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"
#include "game/levels/LevelResultsFile.h"

namespace Kestrel {

std::string Game::BoardFileOf(const std::string& sceneName) {
    if (sceneName == kTutorialScene) return kTutorialBoard;
    return "levels/" + sceneName + ".json";
}

// Why the level file at levelPath (under the content root) cannot be played,
// or an empty string.
std::string Game::Unplayable(const std::string& levelPath) {
    // An entry may not lead outside the content folder ("../../elsewhere").
    if (!Engine::ContentPath::Normalize(levelPath))
        return "cannot be played: its file " + Shown(levelPath) + " is not inside the content folder";
    try {
        LevelFileReader::Read(Builder().ContentRoot() + "/" + levelPath);
    } catch (const LevelFileError& error) {
        return std::string("cannot be played: ") + error.what();
    }
    return {};
}

// A name as written, its control characters (a NUL among them) escaped, so
// that a message is never cut short or sent to the terminal as a command.
std::string Game::Shown(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        shown += escaped;
    }
    return shown;
}

std::string Game::MissingContentFolder() {
    std::error_code failure;
    const std::filesystem::path root = Builder().ContentRoot();
    if (std::filesystem::is_directory(root, failure)) return {};
    std::string said = "the content folder " + Shown(root.string());
    if (failure && failure != std::errc::no_such_file_or_directory) return said + " cannot be read: " + failure.message();
    return said + (std::filesystem::exists(root, failure) ? " is not a folder" : " does not exist");
}

std::string Game::WithReasons(std::string said, const Engine::LogCapture& log) {
    const char* separator = ": ";
    for (const std::string& error : log.Messages(Engine::LogLevel::Error)) {
        said.append(separator).append(Shown(error));
        separator = "; ";
    }
    return said;
}

Game::Game(std::string contentRoot) : RunningGame(std::move(contentRoot), LevelSceneBuilder::AfterTheLevel::NextLevel) {}

Game::~Game() { Unload(); }

// A level's scene is named after its container entry, the level's id.
void Game::LevelRated(const std::string& scene, int stars, int moves) {
    if (LevelResultsFile::Record().Keep(scene, stars, moves)) LevelResultsFile::Changed();
}

std::string Game::Start() {
    const std::filesystem::path data = Engine::DataDirectory::Resolve();
    Loop().Prefs().SetFile(data / kPreferencesFile);
    GameSaver::SavePlatform::Use(data, Loop().Flags(), &Loop().Assets());

    LevelSceneBuilder& builder = Builder();
    if (std::string missing = MissingContentFolder(); !missing.empty()) return missing;
    LevelManagement::LevelContainer* container = nullptr;
    {
        Engine::LogCapture log;  // the loader tells the file, the place and the fault
        container = builder.Library().LoadAsset<LevelManagement::LevelContainer>(kLevelContainer);
        if (!container) return WithReasons(std::string("the level container ") + kLevelContainer + " cannot be read", log);
    }
    if (container->Count() == 0) return std::string("the level container ") + kLevelContainer + " lists no levels";
    if (std::string refusal = Unplayable(kTutorialBoard); !refusal.empty()) return "the tutorial's board " + refusal;
    // The base scenes are built once now, unwired, so a fault in one is told
    // by its own file before play starts, not when the player reaches a level.
    if (std::string refusal = builder.CheckGameScene(kTutorialBoard, kTutorialBase); !refusal.empty())
        return std::string("the tutorial's scene cannot be built: ") + refusal;
    builder.AddGameScene(kTutorialScene, kTutorialBoard, kTutorialBase);
    bool baseChecked = false;
    for (const auto& level : container->Levels()) {
        if (!level.HasValue()) return std::string("an entry of ") + kLevelContainer + " names no scene";
        // Refused now, not when the player reaches it: a scene that cannot be
        // built leaves the level before it on the screen with nothing said.
        if (std::string refusal = Unplayable(BoardFileOf(level.SceneName())); !refusal.empty())
            return "the level " + Shown(level.SceneName()) + " of " + kLevelContainer + " " + refusal;
        if (!baseChecked) {
            if (std::string refusal = builder.CheckGameScene(BoardFileOf(level.SceneName())); !refusal.empty())
                return std::string("the level scene cannot be built: ") + refusal;
            baseChecked = true;
        }
        builder.AddGameScene(level.SceneName(), BoardFileOf(level.SceneName()));
    }

    {
        Engine::LogCapture log;
        if (std::string failure = Watch(); !failure.empty()) return WithReasons(failure, log);
    }
    if (!builder.Library().BuildPersistentScene(kGameScene))
        return std::string("the game's context ") + kGameScene + " cannot be built";
    return {};
}

}  // namespace Kestrel
