/*
 * Registers the engine's tile grid and five board components with the registry the caller passes
 * in, through one Register call per type; it holds no state of its own between calls.
 */
#include "game/board/BoardComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/scene/TileGrid.h"
#include "game/board/BaseTile.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/FenceTile.h"
#include "game/board/GridMaker.h"
#include "game/board/MapBuilder.h"

namespace Kestrel {

void RegisterBoardComponents(Engine::ComponentTypeRegistry& registry) {
    registry.Register<Engine::TileGrid>();
    registry.Register<BaseTile>();
    registry.Register<EnvironmentTile>();
    registry.Register<FenceTile>();
    registry.Register<GridMaker>();
    registry.Register<MapBuilder>();
}

}  // namespace Kestrel
