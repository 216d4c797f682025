#pragma once

// A game running behind a screen: what every front-end plays, whether it is
// the whole game (Game) or level files played in order (LevelPlaylist).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/platform/PixelRect.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Handle.h"
#include "game/app/FrameViewBuilder.h"
#include "game/app/HintRequest.h"
#include "game/app/LevelPar.h"
#include "game/app/LevelScene.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/app/PlayerNotices.h"
#include "game/app/Theme.h"
#include "game/board/MoveDirection.h"

namespace Kestrel::Engine {
class BoolEvent;
}

namespace Kestrel {

// One frame loop on a phone's screen, the scenes the game shows in it, and
// everything a front-end asks of it or tells it. A front-end steps it with
// real frame times, forwards every swipe and tap, draws the scene shown
// (with its interface: the level label, the restart and skip buttons, the
// windows) and never changes game state itself; what the game is (which
// scenes follow which) is the deriving class's.
//
// After every frame the game tells its listeners what a player would have
// seen happen, in this order: a new scene, windows opened or closed, labels
// written, turns accepted, buttons clicked, and the end of a level.
class RunningGame {
public:
    // A common phone screen in portrait: a drag of kDragPixels from its
    // centre stays on it in every direction and passes the swipe detector's
    // threshold.
    static constexpr int kScreenWidth = 1440;
    static constexpr int kScreenHeight = 2560;
    static constexpr float kDragPixels = 600;

    // The restart and skip buttons of every scene's interface (node names of
    // the canvas template, templates/ui/canvas.json), which front-ends' keys tap.
    static constexpr const char* kRestartButton = "RestartButton";
    static constexpr const char* kSkipButton = "SkipButton";
    // The buttons that open the level select and the settings windows.
    static constexpr const char* kLevelSelectButton = "LevelSelectButton";
    static constexpr const char* kSettingsButton = "SettingsButton";

    // A frame longer than kLongestStep is played as steps of at most that
    // (a vehicle never crosses more than the board's rules allow in one
    // step), and only its first kLongestFrame seconds: a page hidden for an
    // hour or a machine that slept comes back where the player left it.
    static constexpr float kLongestStep = 0.1f;
    static constexpr float kLongestFrame = 1.0f;

    struct OpenWindow {
        std::string id;
        std::vector<std::string> texts;
    };

    virtual ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Sets the game up; nothing has run yet. Answers why it could not, or an
    // empty string.
    virtual std::string Start() = 0;

    // One frame that lasted `seconds` of real time, then the news of it.
    void Step(float seconds);
    // The player leaves (quits, closes the window, a signal, the page hidden
    // or closed): what analytics holds, the tutorial's steps, is sent now.
    // The game may go on being stepped (a page shown again).
    void End();
    Engine::FrameLoop& Loop() { return _loop; }
    const Engine::FrameLoop& Loop() const { return _loop; }
    // The scene shown.
    Engine::Scene& ActiveScene() { return _loop.ActiveScene(); }
    // Game time, in seconds since the first frame.
    double Now() const { return _loop.Time().Time(); }

    // Player input, read over the next frames. Every swipe is forwarded:
    // the game decides whether it counts (the end of a level switches
    // swipes off).
    void Swipe(MoveDirection direction);
    // Taps the centre of the rectangle of the active button whose node is
    // named `name`; false when the screen shows no such button.
    bool Tap(const std::string& name);
    // The screen shows the button whose node is named `name` (a key that taps
    // it acts).
    bool Shows(const std::string& name);
    // A tap on the restart button (one more attempt) and on the skip button.
    bool Restart() { return Tap(kRestartButton); }
    bool Next() { return Tap(kSkipButton); }
    // The drags fed in have been read to their end (the finger is up).
    bool IsTouchOver();
    // Every swipe fed in is read and no turn runs.
    bool IsSettled() { return IsTouchOver() && !IsTurnRunning(); }

    // A hint for the board being played: the next swipe of a shortest
    // solution, found over the next frames (see HintRequest).
    void AskForHint() { _hint.Ask(*this); }
    const std::optional<std::string>& HintText() const { return _hint.Text(); }

    // A swipe was accepted and its vehicles have not all arrived.
    bool IsTurnRunning() const { return _turnRunning; }
    // The active scene's level has ended (its board is empty).
    bool IsLevelComplete() const { return _levelComplete; }
    // The stars the end of the active scene's level earned (StarRating: its
    // moves against its par), once it has ended; nothing before, for a scene
    // that is no level (the tutorial) or a level without a par.
    std::optional<int> StarsEarned() const { return _starsEarned; }
    // Turns accepted since the game started, and since the active scene became active.
    int TurnsTaken() const { return _turnsTaken; }
    int TurnsInScene() const { return _turnsTaken - _turnsBeforeScene; }
    // How many scenes have become active: another count is another scene
    // (a restart too), even where the new one took the old one's memory.
    int ScenesShown() const { return _scenesShown; }

    // The single instances of the active scene and its vehicles in the order
    // the level file lists them (for the solver and the hint).
    LevelScene SceneParts();
    // The name of the level being played, as its file gives it ("First drive").
    const std::string& LevelTitle() const { return _builder.BuiltLevel().name; }
    // The level label of the active scene once written ("Level 3").
    std::optional<std::string> LevelLabel();
    // The open windows of the active scene with their texts, in hierarchy order.
    std::vector<OpenWindow> OpenWindows();

    // What the frame shows now, for a front-end to draw (FrameView.h), with
    // the board's level name, turn and completion as the game tells them.
    // Valid until the next View() or Step().
    const FrameView& View();
    // The screen and the interface's draw list alone, for a front-end that
    // moves things with the interface between drawings.
    const FrameView::Screen& ScreenView() { return _view.BuildScreen(_loop); }

    // Why the game cannot go on, or an empty string: a scene it asked for
    // could not be built, so the one before it stays on the screen with
    // nothing left to do. Told once by onSceneRefused.
    const std::string& Failure() const { return _failure; }

    // The look every front-end draws the game with (assets/theme.json), read
    // when the game starts; a plain one before.
    const Theme& Look() const;

    // What a front-end tells the game about its screen: the size in pixels
    // (the safe area becomes all of it), the part clear of notches and bars,
    // how far a finger travels for a swipe in those pixels (otherwise the
    // scene's own distance), and whether sound is heard.
    void SetScreenSize(int width, int height);
    void SetSafeArea(const Engine::PixelRect& area);
    void SetSwipeDistance(float pixels);
    void SetMuted(bool muted);
    bool IsMuted() const { return _muted; }
    // The player's settings (the settings window, kept in the preferences
    // file): sound off is heard as muted; with vibration off a front-end
    // plays no haptics, and with the hint button off it shows none.
    bool IsSoundOn();
    bool IsVibrationOn();
    bool IsHintButtonShown();

    // What the engine log warns the player of, to draw over the game.
    const std::vector<PlayerNotices::Notice>& Notices() const { return _notices.Shown(); }

    Engine::CallbackList<const std::string&> onSceneActivated;
    Engine::CallbackList<const std::string&> onWindowOpened;
    Engine::CallbackList<const std::string&> onWindowClosed;
    Engine::CallbackList<const std::string&> onLabelWritten;
    Engine::CallbackList<MoveDirection> onTurnAccepted;
    Engine::CallbackList<const std::string&> onButtonClicked;
    Engine::CallbackList<> onLevelComplete;
    Engine::CallbackList<int> onStarsEarned;  // right after onLevelComplete, with the stars
    Engine::CallbackList<const std::string&> onSceneRefused;
    // A warning or an error of the engine log has come for the player (see
    // PlayerNotices); told after the frame, those of Start at the first.
    Engine::CallbackList<const PlayerNotices::Notice&> onNotice;
    // Each message of the log behind the notices, for standard error or a console.
    Engine::CallbackList<const PlayerNotices::Detail&> onNoticeDetail;

protected:
    RunningGame(std::string contentRoot, LevelSceneBuilder::AfterTheLevel after);

    LevelSceneBuilder& Builder() { return _builder; }
    // Reads the theme and watches the input flag and the engine log; the
    // deriving Start calls it once its scenes are registered. A theme that
    // cannot be read stops the start (the log names the file, the place and
    // the fault).
    std::string Watch();
    // After each step of the frame loop and its news.
    virtual void AfterStep(float) {}
    // Whether the end of the scene named so earns stars (it is a level).
    virtual bool RatesScene(const std::string&) const { return true; }
    // A level ended in `moves` moves and earned `stars`, before the news of it.
    virtual void LevelRated(const std::string& /*scene*/, int /*stars*/, int /*moves*/) {}
    // Says why the game cannot go on (once).
    void Fail(std::string why);
    // Every node goes while the content library that built it is still
    // there: the deriving class's destructor calls this first.
    void Unload();

private:
    const Engine::PixelRect* ButtonArea(const std::string& name);
    void StepOnce(float seconds);
    void FitSwipeDistance();
    void FitSound();
    void HandleInputChanged(const std::string& eventName);
    void HandleLevelComplete();
    void RateLevel();
    void Observe();
    void WatchScene();
    void WatchWindows();
    void WatchLabels();
    void WatchButtons();

    PlayerNotices _notices;  // first: it hears the log from the very start to the end
    Engine::FrameLoop _loop;
    LevelSceneBuilder _builder;  // after the loop it builds in
    HintRequest _hint;
    LevelPar _par;
    FrameViewBuilder _view;
    Engine::Handle<Engine::BoolEvent> _input;
    Engine::Handle<Theme> _theme;
    const Engine::Scene* _shownScene = nullptr;
    bool _turnRunning = false;
    int _turnsTaken = 0;
    int _acceptedThisFrame = 0;
    int _turnsBeforeScene = 0;
    int _scenesShown = 0;
    bool _levelComplete = false;
    int _completedThisFrame = 0;
    std::optional<int> _starsEarned;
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
    std::optional<float> _swipePixels;
    bool _muted = false;
};

}  // namespace Kestrel
