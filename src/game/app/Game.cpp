#include "game/app/Game.h"

#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/LevelManagement/LevelContainer.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"

namespace Kestrel {

std::string Game::BoardFileOf(const std::string& sceneName) {
    if (sceneName == kTutorialScene) return kTutorialBoard;
    return "levels/" + sceneName + ".json";
}

// Why the level file at levelPath (under the content root) cannot be played,
// or an empty string.
std::string Game::Unplayable(const std::string& levelPath) {
    try {
        LevelFileReader::Read(Builder().ContentRoot() + "/" + levelPath);
    } catch (const LevelFileError& error) {
        return std::string("cannot be played: ") + error.what();
    }
    return {};
}

Game::Game(std::string contentRoot) : RunningGame(std::move(contentRoot), LevelSceneBuilder::AfterTheLevel::NextLevel) {}

Game::~Game() { Unload(); }

std::string Game::Start() {
    const std::filesystem::path data = Engine::DataDirectory::Resolve();
    Loop().Prefs().SetFile(data / kPreferencesFile);
    GameSaver::SavePlatform::Use(data, Loop().Flags(), &Loop().Assets());

    LevelSceneBuilder& builder = Builder();
    auto* container = builder.Library().LoadAsset<LevelManagement::LevelContainer>(kLevelContainer);
    if (!container) return std::string("the level container ") + kLevelContainer + " cannot be read";
    if (container->Count() == 0) return std::string("the level container ") + kLevelContainer + " lists no levels";
    if (std::string refusal = Unplayable(kTutorialBoard); !refusal.empty()) return "the tutorial's board " + refusal;
    builder.AddGameScene(kTutorialScene, kTutorialBoard, kTutorialBase);
    for (const auto& level : container->Levels()) {
        if (!level.HasValue()) return std::string("an entry of ") + kLevelContainer + " names no scene";
        // Refused now, not when the player reaches it: a scene that cannot be
        // built leaves the level before it on the screen with nothing said.
        if (std::string refusal = Unplayable(BoardFileOf(level.SceneName())); !refusal.empty())
            return std::string("the level ") + level.SceneName() + " of " + kLevelContainer + " " + refusal;
        builder.AddGameScene(level.SceneName(), BoardFileOf(level.SceneName()));
    }

    if (std::string failure = Watch(); !failure.empty()) return failure;
    if (!builder.Library().BuildPersistentScene(kGameScene))
        return std::string("the game's context ") + kGameScene + " cannot be built";
    return {};
}

}  // namespace Kestrel
