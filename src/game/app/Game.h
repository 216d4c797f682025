#pragma once

// The whole game, as a front-end creates and steps it: start-up, the tutorial, the level sequence, saved progress.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Handle.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/app/LevelSession.h"
#include "game/app/Theme.h"
#include "game/board/MoveDirection.h"

namespace Kestrel::Engine {
class BoolEvent;
}

namespace Kestrel {

// The composition root of the game. Start() registers the scenes the game
// can show ("Tutorial" and one per entry of the level container, each
// expanded from its level file when it loads) and builds the game's own
// context (scenes/game.json) into the persistent scene: the one level
// manager, whose first frame (once per start of the game) sends a new player
// to the tutorial or resumes the saved level. Every scene's container asks
// the game's context for the level manager, so the tutorial, the end of a
// level and the buttons all talk to that one manager.
//
// Saves, preferences and analytics live in the data directory the program
// chose (--data-dir and the usual places); the save store reads its settings
// from the content's "GameSaverSettings" asset.
//
// After every frame the game tells its listeners what a player would have
// seen happen, in this order: a new scene, windows opened or closed, labels
// written, turns accepted, buttons clicked, and the end of a level. A
// front-end draws the scene and feeds touches; it never changes game state.
class Game {
public:
    // The level session's phone screen and drag, so both play alike.
    static constexpr int kScreenWidth = LevelSession::kScreenWidth;
    static constexpr int kScreenHeight = LevelSession::kScreenHeight;
    static constexpr float kDragPixels = LevelSession::kDragPixels;

    static constexpr const char* kGameScene = "scenes/game.json";
    static constexpr const char* kLevelContainer = "assets/levels.json";
    static constexpr const char* kTutorialScene = "Tutorial";
    static constexpr const char* kTutorialBase = "scenes/tutorial.json";
    static constexpr const char* kTutorialBoard = "tutorial/board.json";
    static constexpr const char* kPreferencesFile = "preferences.json";
    // The restart and skip buttons of every scene's interface (node names of
    // the canvas template, templates/ui/canvas.json), which front-ends' keys tap.
    static constexpr const char* kRestartButton = "RestartButton";
    static constexpr const char* kSkipButton = "SkipButton";

    // The board file under the content root a scene of the game is built
    // from: the tutorial's own board, and levels/<scene>.json for a level.
    static std::string BoardFileOf(const std::string& sceneName);

    explicit Game(std::string contentRoot);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Sets the game up; nothing has run yet (the first Step runs the
    // manager's start-up, the next shows its scene). Answers why it could
    // not, or an empty string.
    std::string Start();

    // One frame that lasted `seconds`, then the news of it.
    void Step(float seconds);
    Engine::FrameLoop& Loop() { return _loop; }
    Engine::Scene& ActiveScene() { return _loop.ActiveScene(); }
    double Now() const { return _loop.Time().Time(); }

    // Player input, read over the next frames.
    void Swipe(MoveDirection direction);
    // Taps the centre of the rectangle of the active button whose node is
    // named `name`; false when the screen shows no such button.
    bool Tap(const std::string& name);
    bool IsTouchOver();

    // What a front-end draws beside the board: the level label of the active
    // scene once written, and the open windows with their texts (in
    // hierarchy order).
    struct OpenWindow {
        std::string id;
        std::vector<std::string> texts;
    };
    std::optional<std::string> LevelLabel();
    // The name of the level being played, as its file gives it ("First drive").
    const std::string& LevelTitle() const { return _builder.BuiltLevel().name; }
    std::vector<OpenWindow> OpenWindows();
    // The active scene's level has ended (its board is empty).
    bool IsLevelComplete() const { return _levelComplete; }
    // Turns accepted since the active scene became active.
    int TurnsInScene() const { return _turnsAccepted - _turnsBeforeScene; }
    // How many scenes have become active: another count is another scene
    // (a restart too), even where the new one took the old one's memory.
    int ScenesActivated() const { return _scenesActivated; }

    // The single instances of the active scene and its vehicles in the order
    // the level file lists them (for the solver and the hint).
    LevelScene SceneParts();

    // A swipe was accepted and its vehicles have not all arrived.
    bool IsTurnRunning() const { return _turnRunning; }
    int TurnsAccepted() const { return _turnsAccepted; }

    // The look every front-end draws the game with (assets/theme.json), read
    // by Start(); a plain one before.
    const Theme& Look() const;

    // Why the game cannot go on, or an empty string: a scene it asked for
    // (the next level, a restart) could not be built, so the one before it
    // stays on the screen with nothing left to do. The engine log's errors of
    // that frame say why. Told once by onSceneRefused.
    const std::string& Failure() const { return _failure; }

    Engine::CallbackList<const std::string&> onSceneActivated;
    Engine::CallbackList<const std::string&> onWindowOpened;
    Engine::CallbackList<const std::string&> onWindowClosed;
    Engine::CallbackList<const std::string&> onLabelWritten;
    Engine::CallbackList<MoveDirection> onTurnAccepted;
    Engine::CallbackList<const std::string&> onButtonClicked;
    Engine::CallbackList<> onLevelComplete;
    Engine::CallbackList<const std::string&> onSceneRefused;

private:
    std::string Unplayable(const std::string& levelPath) const;
    void HandleInputChanged(const std::string& eventName);
    void HandleLevelComplete();
    void Observe();
    void WatchScene();
    void WatchWindows();
    void WatchLabels();
    void WatchButtons();

    Engine::FrameLoop _loop;
    LevelSceneBuilder _builder;  // after the loop it builds in
    Engine::Handle<Engine::BoolEvent> _input;
    Engine::Handle<Theme> _theme;
    const Engine::Scene* _shownScene = nullptr;
    bool _turnRunning = false;
    int _turnsAccepted = 0;
    int _acceptedThisFrame = 0;
    int _turnsBeforeScene = 0;
    int _scenesActivated = 0;
    bool _levelComplete = false;
    int _completedThisFrame = 0;
    std::vector<std::string> _clickedThisFrame;
    struct WatchedWindow {
        Engine::Handle<Engine::Component> window;
        std::string id;
        bool open;
    };
    std::vector<WatchedWindow> _windows;
    std::vector<Engine::Handle<Engine::Component>> _labelsTold;
    std::vector<Engine::Handle<Engine::Component>> _buttonsWatched;
    int _logSink = -1;
    std::vector<std::string> _errorsThisFrame;  // of the engine log
    std::string _failure;
};

}  // namespace Kestrel
