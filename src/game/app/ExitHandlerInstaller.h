#pragma once

// Registers the scene's exit handler as a single instance.

#include "engine/data/TypeDescription.h"
#include "game/exits/ExitHandler.h"
#include "game/app/SingleInstanceInstaller.h"

namespace Kestrel {

class ExitHandlerInstaller : public SingleInstanceInstaller<ExitHandler> {
public:
    static void Describe(Engine::TypeDescription<ExitHandlerInstaller>& type) { type.Field("_exit", &ExitHandlerInstaller::_instance); }
};

}  // namespace Kestrel
