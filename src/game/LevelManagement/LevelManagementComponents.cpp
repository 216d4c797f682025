/*
 * Enters the level container as an asset and the configuration, level and manager bases as
 * components in the registry it is given; the two kinds go through different registry calls.
 */
#include "game/LevelManagement/LevelManagementComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/LevelManagement/LevelBase.h"
#include "game/LevelManagement/LevelConfigBase.h"
#include "game/LevelManagement/LevelContainer.h"
#include "game/LevelManagement/LevelManagerBase.h"

namespace Kestrel::LevelManagement {

void RegisterLevelManagementComponents(Engine::ComponentTypeRegistry& registry) {
    registry.RegisterAsset<LevelContainer>();
    registry.Register<LevelConfigBase>();
    registry.Register<LevelBase>();
    registry.Register<LevelManagerBase>();
}

}  // namespace Kestrel::LevelManagement
