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
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "game/UserInterfaceManager/Window.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"
#include "game/exits/EndGameHandler.h"
#include "game/levels/LevelView.h"
#include "game/movement/MoveHandler.h"

namespace Kestrel {

namespace {

constexpr const char* kNoScene = "No scene";

}  // namespace

std::string Game::BoardFileOf(const std::string& sceneName) {
    if (sceneName == kTutorialScene) return kTutorialBoard;
    return "levels/" + sceneName + ".json";
}

// Why the level file at levelPath (under the content root) cannot be played,
// or an empty string.
std::string Game::Unplayable(const std::string& levelPath) const {
    try {
        LevelFileReader::Read(_builder.ContentRoot() + "/" + levelPath);
    } catch (const LevelFileError& error) {
        return std::string("cannot be played: ") + error.what();
    }
    return {};
}

Game::Game(std::string contentRoot) : _builder(_loop, std::move(contentRoot)) {
    _loop.Screen().SetSize(kScreenWidth, kScreenHeight);
}

Game::~Game() {
    if (_logSink >= 0) Engine::Log::RemoveSink(_logSink);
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
    if (std::string refusal = Unplayable(kTutorialBoard); !refusal.empty()) return "the tutorial's board " + refusal;
    _builder.AddGameScene(kTutorialScene, kTutorialBoard, kTutorialBase);
    for (const auto& level : container->Levels()) {
        if (!level.HasValue()) return std::string("an entry of ") + kLevelContainer + " names no scene";
        // Refused now, not when the player reaches it: a scene that cannot be
        // built leaves the level before it on the screen with nothing said.
        if (std::string refusal = Unplayable(BoardFileOf(level.SceneName())); !refusal.empty())
            return std::string("the level ") + level.SceneName() + " of " + kLevelContainer + " " + refusal;
        _builder.AddGameScene(level.SceneName(), BoardFileOf(level.SceneName()));
    }

    Engine::DataAsset* theme = _builder.Library().LoadAsset(Theme::kPath);
    if (!theme) return std::string("the theme ") + Theme::kPath + " cannot be read";
    _theme = dynamic_cast<Theme*>(theme);
    if (!_theme) return std::string("the theme ") + Theme::kPath + " is not a Theme asset";
    _input = _builder.Library().LoadAsset<Engine::BoolEvent>(LevelSceneBuilder::kInputFlag);
    if (!_input) return std::string("the input flag ") + LevelSceneBuilder::kInputFlag + " cannot be read";
    _input->Subscribe(this, &Game::HandleInputChanged);

    _logSink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
        if (entry.level == Engine::LogLevel::Error) _errorsThisFrame.push_back(entry.message);
    });
    _shownScene = &_loop.ActiveScene();  // the empty scene before the first load is no news
    if (!_builder.Library().BuildPersistentScene(kGameScene))
        return std::string("the game's context ") + kGameScene + " cannot be built";
    return {};
}

const Theme& Game::Look() const {
    static const Theme kPlain;
    const Theme* theme = _theme.Get();
    return theme ? *theme : kPlain;
}

void Game::Step(float seconds) {
    // A load asked for is made at the start of the next frame; a scene that
    // cannot be built leaves the active one in place.
    const bool loadAsked = _loop.HasPendingLoad();
    const Engine::Scene* before = &_loop.ActiveScene();
    _errorsThisFrame.clear();
    _loop.Step(seconds);
    Observe();
    if (loadAsked && &_loop.ActiveScene() == before && _failure.empty()) {
        _failure = "a scene the game asked for could not be built";
        const char* separator = ": ";
        for (const std::string& error : _errorsThisFrame) {
            _failure.append(separator).append(error);
            separator = "; ";
        }
        onSceneRefused.Raise(_failure);
    }
}

void Game::Swipe(MoveDirection direction) { FeedSwipe(_loop, direction, kDragPixels); }

bool Game::Tap(const std::string& name) {
    Engine::UiSystem::Of(_loop).Layout();
    for (Engine::Button* button : _loop.ActiveScene().FindComponents<Engine::Button>()) {
        if (button->GetNode().GetName() != name) continue;
        const auto* rect = button->GetNode().GetComponent<Engine::RectTransform>();
        if (!rect || !rect->IsLaidOut()) continue;
        const Engine::PixelRect& area = rect->PixelRectangle();
        FeedTap(_loop, {area.x + area.width / 2, area.y + area.height / 2});
        return true;
    }
    return false;
}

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

void Game::HandleLevelComplete() {
    ++_completedThisFrame;
    _levelComplete = true;
}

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

LevelScene Game::SceneParts() { return _builder.Collect(_builder.BuiltLevel(), _loop.ActiveScene()); }

std::optional<std::string> Game::LevelLabel() {
    for (const LevelView* view : _loop.ActiveScene().FindComponents<LevelView>())
        if (view->WrittenText()) return view->WrittenText();
    return std::nullopt;
}

std::vector<Game::OpenWindow> Game::OpenWindows() {
    std::vector<OpenWindow> open;
    for (const auto* window : _loop.ActiveScene().FindComponents<UserInterfaceManager::Window>()) {
        OpenWindow shown{window->GetNode().GetName(), {}};
        for (const auto* label : window->GetNode().GetComponentsInChildren<Engine::TextLabel>())
            if (!label->text.empty()) shown.texts.push_back(label->text);
        open.push_back(std::move(shown));
    }
    return open;
}

// A window opens when its node comes on and closes when it goes off.
void Game::WatchWindows() {
    for (auto* window : _loop.ActiveScene().FindComponents<UserInterfaceManager::Window>(/*includeInactive=*/true)) {
        const bool open = window->GetNode().IsActiveInHierarchy();
        auto known = std::find_if(_windows.begin(), _windows.end(),
                                  [window](const WatchedWindow& watched) { return watched.window.Raw() == window; });
        if (known == _windows.end()) {
            _windows.push_back({Engine::Handle<Engine::Component>(window), window->GetNode().GetName(), false});
            known = _windows.end() - 1;
        }
        if (known->open == open) continue;
        known->open = open;
        (open ? onWindowOpened : onWindowClosed).Raise(known->id);
    }
}

void Game::WatchLabels() {
    for (LevelView* view : _loop.ActiveScene().FindComponents<LevelView>(/*includeInactive=*/true)) {
        if (!view->WrittenText()) continue;
        const bool told = std::any_of(_labelsTold.begin(), _labelsTold.end(),
                                      [view](const auto& handle) { return handle.Raw() == view; });
        if (told) continue;
        _labelsTold.emplace_back(view);
        onLabelWritten.Raise(*view->WrittenText());
    }
}

// Clicks are counted as they happen and told after the frame.
void Game::WatchButtons() {
    for (Engine::Button* button : _loop.ActiveScene().FindComponents<Engine::Button>(/*includeInactive=*/true)) {
        const bool watched = std::any_of(_buttonsWatched.begin(), _buttonsWatched.end(),
                                         [button](const auto& handle) { return handle.Raw() == button; });
        if (watched) continue;
        _buttonsWatched.emplace_back(button);
        std::string name = button->GetNode().GetName();
        button->onClick.Listeners().Subscribe(this, [this, name] { _clickedThisFrame.push_back(name); });
    }
}

void Game::WatchScene() {
    Engine::Scene& scene = _loop.ActiveScene();
    if (&scene == _shownScene) return;
    _shownScene = &scene;
    _windows.clear();
    _labelsTold.clear();
    _buttonsWatched.clear();
    _levelComplete = false;
    _turnsBeforeScene = _turnsAccepted;
    ++_scenesActivated;
    // A scene that goes in the middle of a turn takes the turn with it.
    _turnRunning = _input && !_input->IsActive();
    if (auto* endGame = scene.FindComponent<EndGameHandler>(true)) endGame->Subscribe(this, &Game::HandleLevelComplete);
    onSceneActivated.Raise(scene.GetName());
}

}  // namespace Kestrel
