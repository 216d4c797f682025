#pragma once

// Registers the level's camera shake for the shake callers.

#include "engine/data/TypeDescription.h"
#include "game/app/SingleInstanceInstaller.h"
#include "game/feedback/ShakeCamera.h"

namespace Kestrel {

class ShakeCameraInstaller : public SingleInstanceInstaller<ShakeCamera> {
public:
    static void Describe(Engine::TypeDescription<ShakeCameraInstaller>& type) {
        type.Field("_shaker", &ShakeCameraInstaller::_instance);
    }
};

}  // namespace Kestrel
