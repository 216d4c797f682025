/*
 * Drives the whole game through its frame loop and tells front-ends what happened in it. Step cuts
 * the given time into short frames; after each one the state of the active scene is compared with
 * what was last seen, and the differences are raised as callbacks. Turns, clicks and completions
 * are counted while a frame runs and told once it is over. Watch must succeed before the turn flag
 * and the log's errors are followed, and a refused scene sets a failure that stops further frames.
 */
#include "game/app/RunningGame.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/BoolEvent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "game/UserInterfaceManager/Window.h"
#include "game/app/SwipeGesture.h"
#include "game/exits/EndGameHandler.h"
#include "game/levels/AnalyticsEvents.h"
#include "game/levels/GameSettings.h"
#include "game/levels/LevelView.h"
#include "game/levels/StarRating.h"
#include "game/movement/MoveHandler.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel {

namespace {

constexpr const char* kNoScene = "No scene";

}  // namespace

RunningGame::RunningGame(std::string contentRoot, LevelSceneBuilder::AfterTheLevel after)
    : _builder(_loop, std::move(contentRoot), after) {
    _loop.Screen().SetSize(kScreenWidth, kScreenHeight);
    _notices.onNotice.Subscribe(this, [this](const PlayerNotices::Notice& notice) { onNotice.Raise(notice); });
    _notices.onDetail.Subscribe(this, [this](const PlayerNotices::Detail& detail) { onNoticeDetail.Raise(detail); });
}

RunningGame::~RunningGame() {
    // Unload leaves -1 here, so a sink it has already removed is not removed again.
    if (_logSink >= 0) Engine::Log::RemoveSink(_logSink);
    if (Engine::BoolEvent* input = _input.Get()) input->UnsubscribeAll(this);
}

void RunningGame::Unload() {
    if (_logSink >= 0) Engine::Log::RemoveSink(_logSink);
    _logSink = -1;
    // The empty scene's builder makes nothing and reports success, so loading it just replaces the
    // active scene.
    _loop.Scenes().Add(kNoScene, [](Engine::Scene&) { return true; });
    _loop.LoadSceneNow(kNoScene);
    Engine::Scene& persistent = _loop.PersistentScene();
    for (std::size_t i = 0; i < persistent.GetRootCount(); ++i) _loop.Destroy(persistent.GetRoot(i));
    // Goes to the loop directly, so this zero-length frame is not observed and raises none of the
    // scene callbacks.
    _loop.Step(0);
}

// Falls back to a default theme that lives as long as the program, so the reference is valid
// before Watch has run and after it has failed.
const Theme& RunningGame::Look() const {
    static const Theme kPlain;
    const Theme* theme = _theme.Get();
    return theme ? *theme : kPlain;
}

// Answers why it failed, or an empty string. Both assets are checked before anything is
// subscribed, so a failure leaves no listener and no sink behind.
std::string RunningGame::Watch() {
    Engine::DataAsset* theme = _builder.Library().LoadAsset(Theme::kPath);
    if (!theme) return std::string("the theme ") + Theme::kPath + " cannot be read";
    _theme = dynamic_cast<Theme*>(theme);
    if (!_theme) return std::string("the theme ") + Theme::kPath + " is not a Theme asset";
    _input = _builder.Library().LoadAsset<Engine::BoolEvent>(LevelSceneBuilder::kInputFlag);
    if (!_input) return std::string("the input flag ") + LevelSceneBuilder::kInputFlag + " cannot be read";
    _input->Subscribe(this, &RunningGame::HandleInputChanged);
    _logSink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
        // Gathered so that StepOnce can say why a scene was refused.
        if (entry.level == Engine::LogLevel::Error) _errorsThisFrame.push_back(entry.message);
    });
    _shownScene = &_loop.ActiveScene();  // the empty scene before the first load is no news
    return {};
}

void RunningGame::Step(float seconds) {
    // NaN and negative times count as nothing.
    const float played = std::min(seconds > 0 ? seconds : 0.0f, kLongestFrame);
    // Rounding up keeps each frame within kLongestStep: if that were 0.02, 0.05 seconds would make
    // 3 frames of about 0.0167. At least one frame runs, so a call with zero time still reads
    // input and makes a pending load.
    const int steps = std::max(1, static_cast<int>(std::ceil(played / kLongestStep)));
    for (int step = 0; step < steps && _failure.empty(); ++step) StepOnce(played / static_cast<float>(steps));
    // From here on the work is done once per call, not once per frame, and goes on after a
    // failure; that way the notice about it can still appear and expire.
    _hint.Step(*this);
    _notices.Advance(played);
    _par.Step();
}

const FrameView& RunningGame::View() {
    FrameView& view = _view.Build(_loop);
    // There is no board to fill in for some scenes. The title and turn state are tracked here, so
    // they are added after the view is built.
    if (view.board) {
        view.board->levelName = LevelTitle();
        view.board->turnRunning = IsTurnRunning();
        view.board->complete = IsLevelComplete();
    }
    return view;
}

void RunningGame::StepOnce(float seconds) {
    // A load asked for is made at the start of the next frame; a scene that
    // cannot be built leaves the active one in place.
    const bool loadAsked = _loop.HasPendingLoad();
    // Kept to be compared by address after the frame: a load that was pending and left the same
    // scene active was refused.
    const Engine::Scene* before = &_loop.ActiveScene();
    // Cleared for each frame, so the failure text quotes no errors from earlier ones.
    _errorsThisFrame.clear();
    FitSwipeDistance();
    FitSound();
    _loop.Step(seconds);
    // A scene loaded in this frame read its distance from its data.
    FitSwipeDistance();
    Observe();
    if (loadAsked && &_loop.ActiveScene() == before && _failure.empty()) {
        std::string failure = "a scene the game asked for could not be built";
        const char* separator = ": ";
        // Two errors A and B give "a scene the game asked for could not be built: A; B"; with
        // none, the first sentence stands alone.
        for (const std::string& error : _errorsThisFrame) {
            failure.append(separator).append(error);
            separator = "; ";
        }
        Fail(std::move(failure));
        return;
    }
    AfterStep(seconds);
}

// The first reason stays and is raised once; later ones are dropped, as they may only follow from
// it.
void RunningGame::Fail(std::string why) {
    if (!_failure.empty()) return;
    _failure = std::move(why);
    onSceneRefused.Raise(_failure);
}

void RunningGame::Swipe(MoveDirection direction) {
    _hint.Forget();
    FeedSwipe(_loop, direction, kDragPixels);
}

// Layout runs first so that the rectangles are current. Buttons may share a name, so an unsuitable
// one is skipped and the search goes on. The answer points into the button's own RectTransform, so
// use it before the scene changes.
const Engine::PixelRect* RunningGame::ButtonArea(const std::string& name) {
    Engine::UiSystem::Of(_loop).Layout();
    for (Engine::Button* button : _loop.ActiveScene().FindComponents<Engine::Button>()) {
        if (button->GetNode().GetName() != name) continue;
        const auto* rect = button->GetNode().GetComponent<Engine::RectTransform>();
        if (!rect || !rect->IsLaidOut()) continue;
        const Engine::PixelRect& area = rect->PixelRectangle();
        // A button moved off the screen, or grown past what a float holds, is not shown.
        const Engine::Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
        const Engine::ScreenInfo& screen = _loop.Screen();
        // Written as a negated range test so that a NaN centre, for which each comparison is
        // false, is skipped too. The far edges are outside: on a screen 1440 wide, a centre at x
        // 1440 is not shown.
        if (!(centre.x >= 0 && centre.y >= 0 && centre.x < screen.Width() && centre.y < screen.Height())) continue;
        return &area;
    }
    return nullptr;
}

// False means that no such button is on screen and no touch was fed.
bool RunningGame::Tap(const std::string& name) {
    const Engine::PixelRect* area = ButtonArea(name);
    if (!area) return false;
    FeedTap(_loop, {area->x + area->width / 2, area->y + area->height / 2});
    return true;
}

bool RunningGame::Shows(const std::string& name) { return ButtonArea(name) != nullptr; }

// The destructor does not send the buffered events, so this has to be called at the end of a run.
void RunningGame::End() { AnalyticsEvents::SendBuffered(); }

// Both tests are needed: a queued press has no touch yet, and a finger held down may leave the
// queue empty.
bool RunningGame::IsTouchOver() { return !_loop.Input().HasQueuedInput() && _loop.Input().TouchCount() == 0; }

void RunningGame::SetScreenSize(int width, int height) {
    Engine::ScreenInfo& screen = _loop.Screen();
    if (screen.Width() != width || screen.Height() != height) screen.SetSize(width, height);
}

void RunningGame::SetSafeArea(const Engine::PixelRect& area) { _loop.Screen().SetSafeArea(area); }

// The distance is remembered as well as applied, because a later scene brings its own detector;
// StepOnce fits it again before and after the loop's step.
void RunningGame::SetSwipeDistance(float pixels) {
    _swipePixels = pixels;
    FitSwipeDistance();
}

void RunningGame::SetMuted(bool muted) {
    _muted = muted;
    FitSound();
}

// Either the front-end or the player's setting can silence the game, and both must allow sound for
// it to play. StepOnce calls this before the loop's step, so a changed setting is heard from the
// next frame.
void RunningGame::FitSound() { _loop.Service<Engine::AudioMixer>().SetMuted(_muted || !IsSoundOn()); }

bool RunningGame::IsSoundOn() { return GameSettings::IsOn(_loop.Prefs(), GameSettings::kSound); }
bool RunningGame::IsVibrationOn() { return GameSettings::IsOn(_loop.Prefs(), GameSettings::kVibration); }
bool RunningGame::IsHintButtonShown() { return GameSettings::IsOn(_loop.Prefs(), GameSettings::kHintButton); }

// Both fields: the detector takes its distance from the scene's data on its first frame.
void RunningGame::FitSwipeDistance() {
    // Until a distance has been set, the detector keeps the one from its scene's data.
    if (!_swipePixels) return;
    auto* swipe = _loop.ActiveScene().FindComponent<SwipeDetector>();
    if (!swipe || swipe->SwipeDetectDistance() == *_swipePixels) return;
    swipe->SetSwipeDetectDistancePixels(*_swipePixels);
    swipe->SetSwipeDetectDistance(*_swipePixels);
}

// The move handler closes the flag when it accepts a swipe and opens it when
// the turn is over.
void RunningGame::HandleInputChanged(const std::string&) {
    if (!_input->IsActive()) {
        _turnRunning = true;
        ++_turnsTaken;
        // Counted rather than raised, because the move handler does not have the new direction
        // yet; Observe raises it after the frame.
        ++_acceptedThisFrame;
    } else {
        _turnRunning = false;
    }
}

void RunningGame::HandleLevelComplete() {
    ++_completedThisFrame;
    _levelComplete = true;
}

// The order matters: WatchScene comes first, since it clears what was known of the old scene and
// the other watchers then start afresh. Completion comes last, so listeners have heard of the
// accepted turns before the level's end, and of the end before its stars.
void RunningGame::Observe() {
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
    for (; _completedThisFrame > 0; --_completedThisFrame) {
        onLevelComplete.Raise();
        RateLevel();
    }
}

// Every accepted turn of the level is a move.
void RunningGame::RateLevel() {
    const std::string& scene = _loop.ActiveScene().GetName();
    // A scene is rated once; stars already earned stand until WatchScene sees another scene.
    if (_starsEarned || !RatesScene(scene)) return;
    const std::optional<int> par = _par.Par();
    // Without a known par there is nothing to measure the moves against, so no stars are given and
    // _starsEarned stays empty.
    if (!par) return;
    const int moves = TurnsInScene();
    _starsEarned = StarRating::Of(moves, *par);
    LevelRated(scene, *_starsEarned, moves);
    onStarsEarned.Raise(*_starsEarned);
}

LevelScene RunningGame::SceneParts() { return _builder.Collect(_builder.BuiltLevel(), _loop.ActiveScene()); }

// The first view that has written a text gives the label; nothing if none has.
std::optional<std::string> RunningGame::LevelLabel() {
    for (const LevelView* view : _loop.ActiveScene().FindComponents<LevelView>())
        if (view->WrittenText()) return view->WrittenText();
    return std::nullopt;
}

// Labels with empty text are left out, but a window without any text is still listed.
std::vector<RunningGame::OpenWindow> RunningGame::OpenWindows() {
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
void RunningGame::WatchWindows() {
    // Inactive windows are included, since a closed window would otherwise drop out of the search
    // and its closing go unnoticed.
    for (auto* window : _loop.ActiveScene().FindComponents<UserInterfaceManager::Window>(/*includeInactive=*/true)) {
        const bool open = window->GetNode().IsActiveInHierarchy();
        auto known = std::find_if(_windows.begin(), _windows.end(),
                                  [window](const WatchedWindow& watched) { return watched.window.Raw() == window; });
        if (known == _windows.end()) {
            // A new window is entered as closed, so one first seen open is told as opened just
            // below, and one first seen closed is told as nothing.
            _windows.push_back({Engine::Handle<Engine::Component>(window), window->GetNode().GetName(), false});
            known = _windows.end() - 1;
        }
        if (known->open == open) continue;
        known->open = open;
        (open ? onWindowOpened : onWindowClosed).Raise(known->id);
    }
}

void RunningGame::WatchLabels() {
    for (LevelView* view : _loop.ActiveScene().FindComponents<LevelView>(/*includeInactive=*/true)) {
        // Skipped without being remembered, so the view is told in whichever later frame its text
        // appears.
        if (!view->WrittenText()) continue;
        const bool told = std::any_of(_labelsTold.begin(), _labelsTold.end(),
                                      [view](const auto& handle) { return handle.Raw() == view; });
        if (told) continue;
        _labelsTold.emplace_back(view);
        onLabelWritten.Raise(*view->WrittenText());
    }
}

// Clicks are counted as they happen and told after the frame.
void RunningGame::WatchButtons() {
    // Inactive buttons are included so that one in a closed window is already listened to when the
    // window opens.
    for (Engine::Button* button : _loop.ActiveScene().FindComponents<Engine::Button>(/*includeInactive=*/true)) {
        const bool watched = std::any_of(_buttonsWatched.begin(), _buttonsWatched.end(),
                                         [button](const auto& handle) { return handle.Raw() == button; });
        // A second subscription would record one click twice.
        if (watched) continue;
        _buttonsWatched.emplace_back(button);
        std::string name = button->GetNode().GetName();
        // The name is copied into the listener, so the click can be told after the frame without
        // going back to the button.
        button->onClick.Listeners().Subscribe(this, [this, name] { _clickedThisFrame.push_back(name); });
    }
}

void RunningGame::WatchScene() {
    Engine::Scene& scene = _loop.ActiveScene();
    if (&scene == _shownScene) return;
    _shownScene = &scene;
    // These lists belong to the scene that has gone; emptied, they let the new scene's windows,
    // labels and buttons be found as new.
    _windows.clear();
    _labelsTold.clear();
    _buttonsWatched.clear();
    _levelComplete = false;
    _starsEarned.reset();
    // The baseline for counting this scene's turns: with 12 taken so far, a later total of 17
    // means 5 were made here.
    _turnsBeforeScene = _turnsTaken;
    ++_scenesShown;
    // A scene that goes in the middle of a turn takes the turn with it.
    _turnRunning = _input && !_input->IsActive();
    _par.Forget();
    // A scene without an end-of-level handler gets no par search and no completion callback.
    if (auto* endGame = scene.FindComponent<EndGameHandler>(true)) {
        endGame->Subscribe(this, &RunningGame::HandleLevelComplete);
        _par.Start(_builder.BuiltLevel());
    }
    // Raised last, so a listener that asks about turns, stars or completion gets the new scene's
    // state.
    onSceneActivated.Raise(scene.GetName());
}

}  // namespace Kestrel
