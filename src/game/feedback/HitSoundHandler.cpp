/*
 * Forwards an effect activation to the sounds player handed in through the initializer.
 */
#include "game/feedback/HitSoundHandler.h"

#include "game/feedback/SoundsPlayer.h"

namespace Kestrel {

void HitSoundHandler::Describe(Engine::TypeDescription<HitSoundHandler>& type) {
    type.Operation("Activate", &HitSoundHandler::Activate);
    type.Initializer(&HitSoundHandler::Init);
}

void HitSoundHandler::Init(SoundsPlayer* soundsPlayer) { _soundsPlayer = soundsPlayer; }

void HitSoundHandler::Activate() {
    // Without a live player, before Init or after its destruction, nothing plays.
    if (SoundsPlayer* player = _soundsPlayer.Get()) player->PlayHit();
}

}  // namespace Kestrel
