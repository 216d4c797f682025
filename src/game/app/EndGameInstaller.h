#pragma once

// Registers the scene's end-of-level handler as a single instance.

#include "engine/data/TypeDescription.h"
#include "game/exits/EndGameHandler.h"
#include "game/app/SingleInstanceInstaller.h"

namespace Kestrel {

class EndGameInstaller : public SingleInstanceInstaller<EndGameHandler> {
public:
    static void Describe(Engine::TypeDescription<EndGameInstaller>& type) { type.Field("_exit", &EndGameInstaller::_instance); }
};

}  // namespace Kestrel
