#pragma once

// Starts the background clip on the audio source of its node when created;
// looping and volume are the source's own settings.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class AmbientSoundPlayer : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<AmbientSoundPlayer>& type) {
        type.Field("_clip", &AmbientSoundPlayer::_clip);
    }

    void SetClip(Engine::AudioClip* clip) { _clip = clip; }

protected:
    void OnCreated() override;

private:
    Engine::Handle<Engine::AudioSource> _source;
    Engine::AudioClip* _clip = nullptr;
};

}  // namespace Kestrel
