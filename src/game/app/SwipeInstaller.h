#pragma once

// Registers the scene's swipe detector as a single instance.

#include "engine/data/TypeDescription.h"
#include "game/movement/SwipeDetector.h"
#include "game/app/SingleInstanceInstaller.h"

namespace Kestrel {

class SwipeInstaller : public SingleInstanceInstaller<SwipeDetector> {
public:
    static void Describe(Engine::TypeDescription<SwipeInstaller>& type) { type.Field("_swipe", &SwipeInstaller::_instance); }
};

}  // namespace Kestrel
