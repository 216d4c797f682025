#pragma once

// LevelManagerBase: the level framework's manager, from a level index to a scene load.

#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/LevelManagement/LevelContainer.h"

namespace Kestrel::LevelManagement {

class LevelConfigBase;

// Turns a level index into a scene load. Derived managers fill the steps
// around the load; the index last requested is one value for the whole
// process, so it survives scene loads and every manager sees it.
class LevelManagerBase : public Engine::Component {
public:
    using SceneField = SceneFieldProperty::SceneField;

    // A slot for the active manager; nothing in the game fills or reads it.
    static LevelManagerBase* Instance;

    // Raised each time a level load has been requested, before the loaded steps.
    Engine::CallbackList<> onLevelChanged = Engine::CallbackList<>::WithEmptySubscriber();

    static int LevelIndex() { return s_levelIndex; }
    static void SetLevelIndex(int index) { s_levelIndex = index; }

    int CurrentLevelIndex() const { return s_levelIndex; }
    LevelContainer* CurrentLevelContainer() { return GetLevelContainer(); }

    void SetLevels(LevelContainer* container) { levels = container; }
    LevelConfigBase* GetLevelConfig() const;

    // Requests the scene of the level and runs LevelLoaded and
    // CallLoadedEvent before returning; the scene appears at the next frame.
    // An index at or past the end starts again at 0. Ignored while a load
    // asked for is not yet shown (IsLoadPending).
    virtual void LoadLevel(int level);
    // Finishes the current level and loads the one after it. Derived managers
    // that keep their own order of levels replace it.
    virtual void LoadNext();
    // A scene load was asked for and its scene is not shown yet: a tap on a
    // button and the end of the level's wait in the same frame are one
    // request, not two finished levels.
    bool IsLoadPending() const;
    virtual void SetLevelFinished() {}
    virtual void SetFailedLevel() {}

    static void Describe(Engine::TypeDescription<LevelManagerBase>& type);

protected:
    void SetCurrentLevelIndex(int index) { s_levelIndex = index; }

    virtual void BeforeLoadLevel() {}
    virtual void LevelLoaded() {}
    virtual void CallLoadedEvent() {}
    // The one source of the container for loading.
    virtual LevelContainer* GetLevelContainer() { return levels.Get(); }

    void LoadLevelScene(const SceneField& scene) { LoadRoutine(scene); }

    Engine::Handle<LevelContainer> levels;
    Engine::Handle<LevelConfigBase> levelConfig;  // hidden in the editor

private:
    void LoadRoutine(const SceneField& scene);
    static int GetLevelIndexCycled(int levelIndex, const LevelContainer& container);
    // The loaded steps: the level-changed event, LevelLoaded, CallLoadedEvent.
    void SceneLoaded();

    static int s_levelIndex;
};

}  // namespace Kestrel::LevelManagement
