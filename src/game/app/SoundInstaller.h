#pragma once

// Registers the level's sounds player for the sound handlers.

#include "engine/data/TypeDescription.h"
#include "game/app/SingleInstanceInstaller.h"
#include "game/feedback/SoundsPlayer.h"

namespace Kestrel {

class SoundInstaller : public SingleInstanceInstaller<SoundsPlayer> {
public:
    static void Describe(Engine::TypeDescription<SoundInstaller>& type) {
        type.Field("_sounds", &SoundInstaller::_instance);
    }
};

}  // namespace Kestrel
