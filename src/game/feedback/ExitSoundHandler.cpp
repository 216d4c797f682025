/*
 * Ties a vehicle's removal event to the sounds player's enter-truck sound between enabling and
 * disabling.
 */
#include "game/feedback/ExitSoundHandler.h"

#include "game/feedback/SoundsPlayer.h"
#include "game/movement/MovableTile.h"

namespace Kestrel {

void ExitSoundHandler::Describe(Engine::TypeDescription<ExitSoundHandler>& type) {
    type.Field("_tile", &ExitSoundHandler::_tile);
    type.Operation("Play", &ExitSoundHandler::Play);
    type.Initializer(&ExitSoundHandler::Init);
}

void ExitSoundHandler::Init(SoundsPlayer* soundsPlayer) { _soundsPlayer = soundsPlayer; }
void ExitSoundHandler::SetTile(MovableTile* tile) { _tile = tile; }

// Subscribes to the tile held at this moment; SetTile alone moves no subscription, so the tile has
// to be set before enabling.
void ExitSoundHandler::OnEnabled() {
    if (_tile.IsAlive()) _tile->onRemoveFromMap.Subscribe(this, &ExitSoundHandler::HandleRemoved);
}

void ExitSoundHandler::OnDisabled() { Unsubscribe(); }
void ExitSoundHandler::OnDestroyed() { Unsubscribe(); }

// Reached from both disabling and destruction, so it may run when the subscription is already
// gone.
void ExitSoundHandler::Unsubscribe() {
    if (_tile.IsAlive()) _tile->onRemoveFromMap.Unsubscribe(this, &ExitSoundHandler::HandleRemoved);
}

void ExitSoundHandler::HandleRemoved(Engine::Vec3) { Play(); }

void ExitSoundHandler::Play() {
    if (SoundsPlayer* player = _soundsPlayer.Get()) player->PlayEnterTruckSound();
}

}  // namespace Kestrel
