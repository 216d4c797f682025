/*
 * Makes the installer component types known to a component type registry in a single call.
 */
#include "game/app/InstallerComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/app/DevelopLevelManagerInstaller.h"
#include "game/app/EndGameInstaller.h"
#include "game/app/ExitHandlerInstaller.h"
#include "game/app/GridMakerInstaller.h"
#include "game/app/InterfaceInstaller.h"
#include "game/app/LevelManagerInstaller.h"
#include "game/app/MapBuilderInstaller.h"
#include "game/app/ReplayLevelManagerInstaller.h"
#include "game/app/ShakeInstaller.h"
#include "game/app/SoundInstaller.h"
#include "game/app/SwipeInstaller.h"

namespace Kestrel {

// Keeps nothing itself; the registry passed in receives every entry.
void RegisterInstallerComponents(Engine::ComponentTypeRegistry& registry) {
    // The type is given as a template argument, with no name beside it. A new installer needs its
    // header included above as well as a line here, since nothing in this function discovers types
    // by itself.
    registry.Register<MapBuilderInstaller>();
    registry.Register<GridMakerInstaller>();
    registry.Register<SwipeInstaller>();
    registry.Register<ExitHandlerInstaller>();
    registry.Register<EndGameInstaller>();
    registry.Register<LevelManagerInstaller>();
    registry.Register<DevelopLevelManagerInstaller>();
    registry.Register<InterfaceInstaller>();
    registry.Register<ShakeInstaller>();
    registry.Register<SoundInstaller>();
    registry.Register<ReplayLevelManagerInstaller>();
}

}  // namespace Kestrel
