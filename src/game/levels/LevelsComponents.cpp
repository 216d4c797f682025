#include "game/levels/LevelsComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/LevelManagement/LevelManagementComponents.h"
#include "game/levels/DevelopLevelManager.h"
#include "game/levels/LevelConfig.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSequencesContainer.h"

namespace Kestrel {

void RegisterLevelsComponents(Engine::ComponentTypeRegistry& registry) {
    LevelManagement::RegisterLevelManagementComponents(registry);
    registry.Register<LevelManager>("LevelManager");
    registry.Register<DevelopLevelManager>("DevelopLevelManager");
    registry.Register<LevelConfig>("LevelConfig");
    registry.RegisterAsset<LevelSequencesContainer>("LevelSequencesContainer");
}

}  // namespace Kestrel
