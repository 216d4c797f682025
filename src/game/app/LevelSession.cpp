/*
 * Plays one level file in a frame loop of its own and records the game times of its turns and its
 * end. Load builds the scene and then subscribes to the input flag, the move handler and the
 * end-of-level handler. As Step runs frames, their callbacks update the counters and times that
 * the queries read, so a driver loads first, then feeds swipes, steps and asks.
 */
#include "game/app/LevelSession.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "engine/assets/BoolEvent.h"
#include "game/app/SwipeGesture.h"
#include "game/exits/EndGameHandler.h"
#include "game/movement/MoveHandler.h"
#include "game/movement/MoveableObjectData.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel {

LevelSession::LevelSession(std::string contentRoot)
    : _builder(_loop, std::move(contentRoot), LevelSceneBuilder::AfterTheLevel::Nothing) {
    _loop.Screen().SetSize(kScreenWidth, kScreenHeight);
}

// Runs before the members are destroyed, so the handles in _scene can still find the publishers
// that hold this session as a listener.
LevelSession::~LevelSession() { Unlisten(); }

std::string LevelSession::Load(LevelFile level) {
    _level = std::move(level);
    // A failed load returns before Listen, so nothing is subscribed, though Level() already
    // answers the refused file.
    if (std::string failure = _builder.Load(_level, _scene); !failure.empty()) return failure;
    Listen();
    return {};
}

void LevelSession::Listen() {
    if (Engine::BoolEvent* input = _scene.input.Get()) input->Subscribe(this, &LevelSession::HandleInputChanged);
    if (MoveHandler* moves = _scene.moveHandler.Get()) moves->onEndMoving.Subscribe(this, &LevelSession::HandleTurnEnded);
    if (EndGameHandler* endGame = _scene.endGame.Get()) endGame->Subscribe(this, &LevelSession::HandleLevelComplete);
}

void LevelSession::Unlisten() {
    if (Engine::BoolEvent* input = _scene.input.Get()) input->UnsubscribeAll(this);
    if (MoveHandler* moves = _scene.moveHandler.Get()) moves->onEndMoving.UnsubscribeAll(this);
    if (EndGameHandler* endGame = _scene.endGame.Get()) endGame->onEndGame.UnsubscribeAll(this);
}

void LevelSession::HandleInputChanged(const std::string&) {
    // The move handler closes the flag when it accepts a swipe and opens it
    // when the turn is over; only the closing is news here.
    if (_scene.input->IsActive()) return;
    // Puts taken one ahead of ended, which is what IsTurnRunning compares: 3 taken and 2 ended is
    // a running turn, 3 and 3 is none.
    ++_turnsTaken;
    _turnBeganAt = Now();
}

void LevelSession::HandleTurnEnded(MoveDirection) {
    ++_turnsEnded;
    _turnEndedAt = Now();
}

void LevelSession::HandleLevelComplete() {
    _completedAt = Now();
    Engine::Log::Info("Level {0} is complete", _level.name);
}

void LevelSession::Swipe(MoveDirection direction) { FeedSwipe(_loop, direction, kDragPixels); }

bool LevelSession::IsTouchOver() {
    return !_loop.Input().HasQueuedInput() && _loop.Input().TouchCount() == 0;
}

void LevelSession::Step(float seconds) { _loop.Step(seconds); }

std::vector<std::string> LevelSession::StillTravelling() const {
    std::vector<std::string> ids;
    const MoveHandler* moves = _scene.moveHandler.Get();
    if (!moves) return ids;
    const auto& records = moves->ObjectsToMove();
    // Scene vehicles and file vehicles are paired by index, so both lists must keep the same
    // order; the shorter one bounds the walk.
    for (std::size_t i = 0; i < _scene.vehicles.size() && i < _level.vehicles.size(); ++i) {
        const MovableTile* vehicle = _scene.vehicles[i].Raw();
        const bool travelling = std::any_of(records.begin(), records.end(), [vehicle](const auto& record) {
            return record->Movable.Raw() == vehicle;
        });
        if (travelling) ids.push_back(_level.vehicles[i].id);
    }
    return ids;
}

std::optional<double> LevelSession::EndWaitOverAt() const {
    if (!_completedAt) return std::nullopt;
    const EndGameHandler* endGame = _scene.endGame.Get();
    // Completed at 12.0 with a wait of 1.5 gives 13.5; without a handler the wait counts as zero
    // and the answer is 12.0.
    return *_completedAt + (endGame ? endGame->waitSeconds : 0.0f);
}

bool LevelSession::IsOver() const {
    const std::optional<double> over = EndWaitOverAt();
    return over && Now() >= *over;
}

}  // namespace Kestrel
