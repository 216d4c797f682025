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

void RegisterInstallerComponents(Engine::ComponentTypeRegistry& registry) {
    registry.Register<MapBuilderInstaller>("MapBuilderInstaller");
    registry.Register<GridMakerInstaller>("GridMakerInstaller");
    registry.Register<SwipeInstaller>("SwipeInstaller");
    registry.Register<ExitHandlerInstaller>("ExitHandlerInstaller");
    registry.Register<EndGameInstaller>("EndGameInstaller");
    registry.Register<LevelManagerInstaller>("LevelManagerInstaller");
    registry.Register<DevelopLevelManagerInstaller>("DevelopLevelManagerInstaller");
    registry.Register<InterfaceInstaller>("InterfaceInstaller");
    registry.Register<ReplayLevelManagerInstaller>("ReplayLevelManagerInstaller");
    registry.Register<ShakeInstaller>("ShakeInstaller");
    registry.Register<SoundInstaller>("SoundInstaller");
}

}  // namespace Kestrel
