#pragma once

// Registers the scene's map builder as a single instance.

#include "engine/data/TypeDescription.h"
#include "game/board/MapBuilder.h"
#include "game/app/SingleInstanceInstaller.h"

namespace Kestrel {

class MapBuilderInstaller : public SingleInstanceInstaller<MapBuilder> {
public:
    static void Describe(Engine::TypeDescription<MapBuilderInstaller>& type) { type.Field("_map", &MapBuilderInstaller::_instance); }
};

}  // namespace Kestrel
