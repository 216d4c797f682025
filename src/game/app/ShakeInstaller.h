#pragma once

// Registers the level's camera shake for the shake callers, made ready on first request.

#include "engine/data/TypeDescription.h"
#include "game/app/SingleInstanceInstaller.h"
#include "game/feedback/ShakeCamera.h"

namespace Kestrel {

class ShakeInstaller
    : public SingleInstanceInstaller<ShakeCamera, Engine::DependencyContainer::Resolution::OnRequest> {
public:
    static void Describe(Engine::TypeDescription<ShakeInstaller>& type) {
        type.Field("_shaker", &ShakeInstaller::_instance);
    }
};

}  // namespace Kestrel
