#include "game/exits/ExitsComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/exits/EndGameHandler.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/ExitTile.h"

namespace Kestrel {

void RegisterExitsComponents(Engine::ComponentTypeRegistry& registry) {
    registry.Register<EndGameHandler>("EndGameHandler");
    registry.Register<ExitTile>("ExitTile");
    registry.Register<ExitHandler>("ExitHandler");
}

}  // namespace Kestrel
