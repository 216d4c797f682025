#pragma once

// Registers the level's sounds player for the sound handlers.

#include "engine/data/TypeDescription.h"
#include "game/app/SingleInstanceInstaller.h"
#include "game/feedback/SoundsPlayer.h"

namespace Kestrel {

class SoundsPlayerInstaller : public SingleInstanceInstaller<SoundsPlayer> {
public:
    static void Describe(Engine::TypeDescription<SoundsPlayerInstaller>& type) {
        type.Field("_player", &SoundsPlayerInstaller::_instance);
    }
};

}  // namespace Kestrel
