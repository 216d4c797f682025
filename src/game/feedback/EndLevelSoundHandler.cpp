/*
 * Links the end-of-level event of the component in _end to the sounds player, from the first frame
 * until destruction.
 */
#include "game/feedback/EndLevelSoundHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "game/feedback/IEndGameEvents.h"
#include "game/feedback/SoundsPlayer.h"

namespace Kestrel {

void EndLevelSoundHandler::Describe(Engine::TypeDescription<EndLevelSoundHandler>& type) {
    type.Field("_end", &EndLevelSoundHandler::_end);
    type.Operation("Play", &EndLevelSoundHandler::Play);
    type.Initializer(&EndLevelSoundHandler::Init);
}

void EndLevelSoundHandler::Init(SoundsPlayer* soundsPlayer) { _soundsPlayer = soundsPlayer; }

// Cast anew on each call, so a source destroyed in the meantime yields null instead of a dangling
// interface pointer.
IEndGameEvents* EndLevelSoundHandler::End() const { return dynamic_cast<IEndGameEvents*>(_end.Get()); }

void EndLevelSoundHandler::OnFirstFrame() {
    IEndGameEvents* end = End();
    if (!end) {
        // An unset source is accepted silently; only a live component of the wrong type is
        // reported.
        if (_end.IsAlive())
            Engine::Log::Error("{0}: the end-level sound's source does not announce the end of a level",
                               GetNode().GetPath());
        return;
    }
    end->OnEndGame().Subscribe(this, &EndLevelSoundHandler::Play);
    _subscribed = true;
}

// Leaving the subscription behind would let the end of the level call a
// handler that is gone.
void EndLevelSoundHandler::OnDestroyed() {
    if (IEndGameEvents* end = End(); end && _subscribed) end->OnEndGame().Unsubscribe(this, &EndLevelSoundHandler::Play);
    _subscribed = false;
}

void EndLevelSoundHandler::Play() {
    // Without a sounds player the event passes silently.
    if (SoundsPlayer* player = _soundsPlayer.Get()) player->PlayEnd();
}

}  // namespace Kestrel
