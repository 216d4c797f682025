/*
 * Ends a level when a removal leaves the vehicle list empty. The first frame turns swipes on and
 * subscribes CheckEnd to the exit handler's removal event. CheckEnd then raises the end event,
 * starts the wait and turns swipes off, and the wait finishes by asking the level manager for the
 * next level.
 */
#include "game/exits/EndGameHandler.h"

#include "game/board/MapBuilder.h"
#include "game/exits/ExitHandler.h"
#include "game/LevelManagement/LevelManagerBase.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel {

void EndGameHandler::Describe(Engine::TypeDescription<EndGameHandler>& type) {
    type.Field("waitSeconds", &EndGameHandler::waitSeconds);
    type.Field("_exit", &EndGameHandler::_exit);
    type.Initializer(&EndGameHandler::Initialize);
}

void EndGameHandler::Initialize(MapBuilder* builder, SwipeDetector* swipe,
                                LevelManagement::LevelManagerBase* manager) {
    _map = builder;
    _swipe = swipe;
    _levelManager = manager;
}

void EndGameHandler::OnFirstFrame() {
    if (_swipe.IsAlive()) _swipe->InputIsActive = true;
    if (_exit.IsAlive()) _exit->Subscribe(this, &EndGameHandler::CheckEnd);
}

void EndGameHandler::OnDestroyed() {
    if (_exit.IsAlive()) _exit->Unsubscribe(this, &EndGameHandler::CheckEnd);
}

void EndGameHandler::CheckEnd() {
    // A level ends once, even if another removal is announced afterwards.
    if (_hasEnded || !_map.IsAlive()) return;
    if (!_map->MovableObjects().empty()) return;
    // Set before the event goes out, so a listener that leads back into CheckEnd finds the level
    // already ended and starts no second wait.
    _hasEnded = true;
    onEndGame();
    StartRoutine(Wait());
    if (_swipe.IsAlive()) _swipe->InputIsActive = false;
}

Engine::Routine EndGameHandler::Wait() {
    // Always a real wait: the hand-over never runs inside the removal.
    co_await Engine::WaitSeconds(waitSeconds);
    NextLevel();
}

void EndGameHandler::NextLevel() {
    if (_levelManager.IsAlive()) _levelManager->LoadNext();
}

}  // namespace Kestrel
