/*
 * Drives the tutorial from three events: a swipe advances windowIndex, the input flag opening
 * shows the window at that index or records completion, and the exit event checks whether the
 * board is empty. With two windows, the first turn moves the index to 1 and shows the second
 * window; the second turn moves it to 2, past the list, and saves Tutorial as true.
 */
#include "game/levels/TutorialSequence.h"

#include "engine/assets/BoolEvent.h"
#include "engine/core/Log.h"
#include "game/UserInterfaceManager/WindowData.h"
#include "game/UserInterfaceManager/WindowsController.h"
#include "game/board/MapBuilder.h"
#include "game/exits/ExitHandler.h"
#include "game/levels/AnalyticsEvents.h"
#include "game/levels/GameSaver.h"
#include "game/levels/LevelManager.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel {

namespace {

constexpr const char* kFirstStep = "01_downSwipe";
constexpr const char* kLastStep = "02_rightSwipe";

}  // namespace

void TutorialSequence::Describe(Engine::TypeDescription<TutorialSequence>& type) {
    type.Field("_listWindows", &TutorialSequence::_listWindows);
    type.Field("_input", &TutorialSequence::_input);
    type.Field("waitSeconds", &TutorialSequence::waitSeconds);
    type.Field("_exit", &TutorialSequence::_exit);
    type.Initializer(&TutorialSequence::Initialize);
}

void TutorialSequence::Initialize(LevelManager* levelManager, UserInterfaceManager::WindowsController* controller,
                                  MapBuilder* builder, SwipeDetector* swipe) {
    _levelManager = levelManager;
    _controller = controller;
    _map = builder;
    _swipe = swipe;
}

void TutorialSequence::Setup(std::vector<UserInterfaceManager::WindowData*> windows, Engine::BoolEvent* input,
                             ExitHandler* exit) {
    _listWindows = std::move(windows);
    _input = input;
    _exit = exit;
}

void TutorialSequence::OnFirstFrame() {
    if (_swipe.IsAlive()) {
        _swipe->InputIsActive = true;
        _swipe->onSwipe.Subscribe(this, &TutorialSequence::HandleSwipe);
    }
    if (_input.IsAlive()) _input->Subscribe(this, &TutorialSequence::DetectInput);
    if (_exit.IsAlive()) _exit->Subscribe(this, &TutorialSequence::CheckEnd);
    // Lets OnDestroyed skip the unsubscribing when the component goes away before its first frame.
    _subscribed = true;
    // The handlers are already connected by now, so without a first window the turns are still
    // counted and the tutorial can still be completed.
    if (_listWindows.empty() || !_listWindows[0]) {
        Engine::Log::Error("{0} has no instruction windows to show", GetNode().GetPath());
        return;
    }
    if (_controller.IsAlive()) _controller->SetWindow(*_listWindows[0], false);
}

void TutorialSequence::OnDestroyed() {
    if (!_subscribed) return;
    if (_swipe.IsAlive()) _swipe->onSwipe.Unsubscribe(this, &TutorialSequence::HandleSwipe);
    if (_input.IsAlive()) _input->Unsubscribe(this, &TutorialSequence::DetectInput);
    if (_exit.IsAlive()) _exit->Unsubscribe(this, &TutorialSequence::CheckEnd);
}

void TutorialSequence::HandleSwipe(Engine::Vec2i, MoveDirection) {
    if (_controller.IsAlive()) _controller->CloseCurrentWindow(true);
    // Counts every swipe and is not capped, so it can run past the list; DetectInput checks it
    // before indexing.
    ++windowIndex;
}

void TutorialSequence::DetectInput(const std::string&) {
    // The event also arrives when the flag closes; only its opening marks the end of a turn.
    if (!_input.IsAlive() || !_input->IsActive()) return;
    if (!isUsed) {
        isUsed = true;
        AnalyticsEvents::SendTutorStep(kFirstStep);
    }
    if (windowIndex < static_cast<int>(_listWindows.size())) {
        // A null entry shows nothing, yet still takes up its turn.
        if (_controller.IsAlive() && _listWindows[static_cast<std::size_t>(windowIndex)])
            _controller->SetWindow(*_listWindows[static_cast<std::size_t>(windowIndex)], true);
        return;
    }
    GameSaver::GameSaver::Save().Tutorial = true;
    GameSaver::GameSaver::SaveChanged();
    AnalyticsEvents::SendTutorStep(kLastStep);
}

void TutorialSequence::CheckEnd() {
    // A dead map handle counts as an empty board, so the tutorial still moves on.
    if (_map.IsAlive() && !_map->MovableObjects().empty()) return;
    StartRoutine(Wait());
    if (_swipe.IsAlive()) _swipe->InputIsActive = false;
}

Engine::Routine TutorialSequence::Wait() {
    co_await Engine::WaitSeconds(waitSeconds);
    // Runs only after the delay, so NextLevel tests the manager handle again at that point.
    NextLevel();
}

void TutorialSequence::NextLevel() {
    if (_levelManager.IsAlive()) _levelManager->LoadLevel(0);
}

}  // namespace Kestrel
