#pragma once

// The base of per-level settings that sit beside a level manager.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel::LevelManagement {

class LevelBase;
class LevelManagerBase;

// Per-level settings that sit beside a level manager on its node.
class LevelConfigBase : public Engine::Component {
public:
    LevelManagerBase* GetLevelManagerBase() const { return levelManager.Get(); }
    LevelBase* CurrentLevel() const { return _currentLevel.Get(); }
    void SetCurrentLevel(LevelBase* level);

    // Editor command (added or reset): takes the manager of its own node.
    void Reset();

    static void Describe(Engine::TypeDescription<LevelConfigBase>& type);

private:
    Engine::Handle<LevelManagerBase> levelManager;  // hidden in the editor; set by Reset
    Engine::Handle<LevelBase> _currentLevel;
};

}  // namespace Kestrel::LevelManagement
