/*
 * Hands the registry the level framework's types first, then this subsystem's managers, buttons,
 * windows and labels, one call per type. The types are template arguments, so a type added to the
 * list needs its header included above as well.
 */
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
#include "game/levels/PrevLevelButton.h"
#include "game/levels/ResetButton.h"
#include "game/levels/SetLevelButton.h"
#include "game/levels/SettingToggleButton.h"
#include "game/levels/TutorialSequence.h"

namespace Kestrel {

void RegisterLevelsComponents(Engine::ComponentTypeRegistry& registry) {
    LevelManagement::RegisterLevelManagementComponents(registry);
    registry.Register<LevelManager>();
    registry.Register<DevelopLevelManager>();
    registry.Register<LevelConfig>();
    // Registered through RegisterAsset, unlike the component types around it.
    registry.RegisterAsset<LevelSequencesContainer>();
    registry.Register<TutorialSequence>();
    registry.Register<NextLevelButton>();
    // The base AbstractButton has no line in this list; PrevLevelButton and SettingToggleButton
    // name it through Inherits in their Describe.
    registry.Register<PrevLevelButton>();
    registry.Register<ResetButton>();
    registry.Register<SetLevelButton>();
    registry.Register<LevelView>();
    // Derives from LevelManager and names it through Inherits, so both stand in this list as types
    // of their own.
    registry.Register<ReplayLevelManager>();
    registry.Register<LevelSelectWindow>();
    registry.Register<LevelSlotButton>();
    registry.Register<LevelPageButton>();
    registry.Register<SettingToggleButton>();
    registry.Register<EndingWindow>();
    registry.Register<EndingNotice>();
}

}  // namespace Kestrel
