/*
 * Links a level's settings to the manager on the same node and to the current level, both held as
 * handles.
 */
#include "game/LevelManagement/LevelConfigBase.h"

#include "engine/scene/SceneNode.h"
#include "game/LevelManagement/LevelBase.h"
#include "game/LevelManagement/LevelManagerBase.h"

namespace Kestrel::LevelManagement {

void LevelConfigBase::Describe(Engine::TypeDescription<LevelConfigBase>& type) {
    type.Field("levelManager", &LevelConfigBase::levelManager);
    type.Operation("Reset", &LevelConfigBase::Reset);
}

void LevelConfigBase::SetCurrentLevel(LevelBase* level) { _currentLevel = level; }

// A node without a manager leaves the link empty, replacing any earlier one.
void LevelConfigBase::Reset() { levelManager = GetNode().GetComponent<LevelManagerBase>(); }

}  // namespace Kestrel::LevelManagement
