#pragma once

// Registers the scene's end-of-level handler as a single instance.

#include "engine/data/TypeDescription.h"
#include "game/exits/EndGameHandler.h"
#include "game/app/SingleInstanceInstaller.h"
#include "game/feedback/IEndGameEvents.h"

namespace Kestrel {

// Registers the end-of-level handler, also as the end of the level that
// the feedback listens to.
class EndGameInstaller : public SingleInstanceInstaller<EndGameHandler> {
public:
    static void Describe(Engine::TypeDescription<EndGameInstaller>& type) { type.Field("_exit", &EndGameInstaller::_instance); }

    void Install(Engine::DependencyContainer& container) override {
        SingleInstanceInstaller<EndGameHandler>::Install(container);
        if (EndGameHandler* handler = _instance.Get()) container.BindAs<IEndGameEvents>(handler);
    }
};

}  // namespace Kestrel
