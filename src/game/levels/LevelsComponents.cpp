#include "game/levels/LevelsComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/LevelManagement/LevelManagementComponents.h"
#include "game/levels/DevelopLevelManager.h"
#include "game/levels/EndingNotice.h"
#include "game/levels/EndingWindow.h"
#include "game/levels/LevelConfig.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSequencesContainer.h"
#include "game/levels/LevelPageButton.h"
#include "game/levels/LevelSelectWindow.h"
#include "game/levels/LevelSlotButton.h"
#include "game/levels/LevelView.h"
#include "game/levels/ReplayLevelManager.h"
#include "game/levels/NextLevelButton.h"
#include "game/levels/ResetButton.h"
#include "game/levels/SetLevelButton.h"
#include "game/levels/SettingToggleButton.h"
#include "game/levels/TutorialSequence.h"

namespace Kestrel {

void RegisterLevelsComponents(Engine::ComponentTypeRegistry& registry) {
    LevelManagement::RegisterLevelManagementComponents(registry);
    registry.Register<LevelManager>("LevelManager");
    registry.Register<DevelopLevelManager>("DevelopLevelManager");
    registry.Register<LevelConfig>("LevelConfig");
    registry.RegisterAsset<LevelSequencesContainer>("LevelSequencesContainer");
    registry.Register<TutorialSequence>("TutorialSequence");
    registry.Register<NextLevelButton>("NextLevelButton");
    registry.Register<ResetButton>("ResetButton");
    registry.Register<SetLevelButton>("SetLevelButton");
    registry.Register<LevelView>("LevelView");
    registry.Register<ReplayLevelManager>("ReplayLevelManager");
    registry.Register<LevelSelectWindow>("LevelSelectWindow");
    registry.Register<LevelSlotButton>("LevelSlotButton");
    registry.Register<LevelPageButton>("LevelPageButton");
    registry.Register<SettingToggleButton>("SettingToggleButton");
    registry.Register<EndingWindow>("EndingWindow");
    registry.Register<EndingNotice>("EndingNotice");
}

}  // namespace Kestrel
