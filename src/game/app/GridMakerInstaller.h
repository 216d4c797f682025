#pragma once

// Registers the scene's grid maker as a single instance.

#include "engine/data/TypeDescription.h"
#include "game/board/GridMaker.h"
#include "game/app/SingleInstanceInstaller.h"

namespace Kestrel {

class GridMakerInstaller : public SingleInstanceInstaller<GridMaker> {
public:
    static void Describe(Engine::TypeDescription<GridMakerInstaller>& type) { type.Field("_grid", &GridMakerInstaller::_instance); }
};

}  // namespace Kestrel
