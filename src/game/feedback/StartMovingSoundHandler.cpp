/*
 * Forwards the move handler's start event to the sounds player: the first frame subscribes, each
 * event reaches Play through HandleStart, and destruction unsubscribes.
 */
#include "game/feedback/StartMovingSoundHandler.h"

#include "game/feedback/SoundsPlayer.h"
#include "game/movement/MoveHandler.h"

namespace Kestrel {

void StartMovingSoundHandler::Describe(Engine::TypeDescription<StartMovingSoundHandler>& type) {
    type.Field("_move", &StartMovingSoundHandler::_move);
    type.Operation("Play", &StartMovingSoundHandler::Play);
    type.Initializer(&StartMovingSoundHandler::Init);
}

void StartMovingSoundHandler::Init(SoundsPlayer* soundsPlayer) { _soundsPlayer = soundsPlayer; }
void StartMovingSoundHandler::SetMoveHandler(MoveHandler* move) { _move = move; }

void StartMovingSoundHandler::OnFirstFrame() {
    // Without a live move handler nothing is subscribed and _subscribed stays false, so
    // OnDestroyed has nothing to undo.
    if (!_move.IsAlive()) return;
    _move->onStartMoving.Subscribe(this, &StartMovingSoundHandler::HandleStart);
    _subscribed = true;
}

void StartMovingSoundHandler::OnDestroyed() {
    if (_subscribed && _move.IsAlive()) _move->onStartMoving.Unsubscribe(this, &StartMovingSoundHandler::HandleStart);
    _subscribed = false;
}

void StartMovingSoundHandler::HandleStart(MoveDirection) { Play(); }

void StartMovingSoundHandler::Play() {
    // The player is looked up at each call, so Init may come after the first frame.
    if (SoundsPlayer* player = _soundsPlayer.Get()) player->PlayStart();
}

}  // namespace Kestrel
