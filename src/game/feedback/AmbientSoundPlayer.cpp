/*
 * Hands its clip to the audio source on the same node and plays it at creation; without a source
 * it logs an error and stays silent.
 */
#include "game/feedback/AmbientSoundPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel {

void AmbientSoundPlayer::OnCreated() {
    _source = GetNode().GetComponent<Engine::AudioSource>();
    if (!_source.IsAlive()) {
        Engine::Log::Error("{0}: the ambient sound player has no audio source on its node", GetNode().GetPath());
        return;
    }
    _source->SetClip(_clip);
    _source->Play();
}

}  // namespace Kestrel
