#include "game/app/Game.h"

#include <algorithm>

#include "engine/assets/BoolEvent.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/LevelManagement/LevelContainer.h"
#include "game/app/SwipeGesture.h"
#include "game/exits/EndGameHandler.h"
#include "game/movement/MoveHandler.h"

namespace Kestrel {

namespace {

constexpr const char* kNoScene = "No scene";

std::string LevelFileOf(const std::string& sceneName) { return "levels/" + sceneName + ".json"; }

}  // namespace

Game::Game(std::string contentRoot) : _contentRoot(contentRoot), _builder(_loop, std::move(contentRoot)) {
    _loop.Screen().SetSize(kScreenWidth, kScreenHeight);
}

Game::~Game() {
    if (Engine::BoolEvent* input = _input.Get()) input->UnsubscribeAll(this);
    // Every node goes while the content library that built it is still there.
    _loop.Scenes().Add(kNoScene, [](Engine::Scene&) { return true; });
    _loop.LoadSceneNow(kNoScene);
    Engine::Scene& persistent = _loop.PersistentScene();
    for (std::size_t i = 0; i < persistent.GetRootCount(); ++i) _loop.Destroy(persistent.GetRoot(i));
    _loop.Step(0);
}

std::string Game::Start() {
    const std::filesystem::path data = Engine::DataDirectory::Resolve();
    _loop.Prefs().SetFile(data / kPreferencesFile);
    GameSaver::SavePlatform::Use(data, _loop.Flags(), &_loop.Assets());

    auto* container = _builder.Library().LoadAsset<LevelManagement::LevelContainer>(kLevelContainer);
    if (!container) return std::string("the level container ") + kLevelContainer + " cannot be read";
    if (container->Count() == 0) return std::string("the level container ") + kLevelContainer + " lists no levels";
    _builder.AddGameScene(kTutorialScene, kTutorialBoard, kTutorialBase);
    for (const auto& level : container->Levels()) {
        if (!level.HasValue()) return std::string("an entry of ") + kLevelContainer + " names no scene";
        _builder.AddGameScene(level.SceneName(), LevelFileOf(level.SceneName()));
    }

    _input = _builder.Library().LoadAsset<Engine::BoolEvent>(LevelSceneBuilder::InputFlag);
    if (!_input) return std::string("the input flag ") + LevelSceneBuilder::InputFlag + " cannot be read";
    _input->Subscribe(this, &Game::HandleInputChanged);

    if (!_builder.Library().BuildPersistentScene(kGameScene))
        return std::string("the game's context ") + kGameScene + " cannot be built";
    return {};
}

std::vector<std::string> Game::SceneNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < const_cast<Engine::FrameLoop&>(_loop).Scenes().Count(); ++i)
        names.push_back(const_cast<Engine::FrameLoop&>(_loop).Scenes().At(i)->name);
    return names;
}

void Game::Step(float seconds) {
    _loop.Step(seconds);
    Observe();
}

void Game::Swipe(MoveDirection direction) { FeedSwipe(_loop, direction, kDragPixels); }

bool Game::IsTouchOver() { return !_loop.Input().HasQueuedInput() && _loop.Input().TouchCount() == 0; }

// The move handler closes the flag when it accepts a swipe and opens it when
// the turn is over.
void Game::HandleInputChanged(const std::string&) {
    if (!_input->IsActive()) {
        _turnRunning = true;
        ++_turnsAccepted;
        ++_acceptedThisFrame;
    } else {
        _turnRunning = false;
    }
}

void Game::HandleLevelComplete() { ++_completedThisFrame; }

void Game::Observe() {
    WatchScene();
    WatchWindows();
    WatchLabels();
    // The flag closes before the move handler takes the direction on.
    auto* moves = _loop.ActiveScene().FindComponent<MoveHandler>();
    for (; _acceptedThisFrame > 0; --_acceptedThisFrame)
        onTurnAccepted.Raise(moves ? moves->Direction() : MoveDirection::None);
    WatchButtons();
    for (const std::string& name : _clickedThisFrame) onButtonClicked.Raise(name);
    _clickedThisFrame.clear();
    for (; _completedThisFrame > 0; --_completedThisFrame) onLevelComplete.Raise();
}

void Game::WatchScene() {
    Engine::Scene& scene = _loop.ActiveScene();
    if (&scene == _shownScene) return;
    _shownScene = &scene;
    _windows.clear();
    _labelsTold.clear();
    _buttonsWatched.clear();
    // A scene that goes in the middle of a turn takes the turn with it.
    _turnRunning = _input && !_input->IsActive();
    if (auto* endGame = scene.FindComponent<EndGameHandler>(true)) endGame->Subscribe(this, &Game::HandleLevelComplete);
    onSceneActivated.Raise(scene.GetName());
}

}  // namespace Kestrel
