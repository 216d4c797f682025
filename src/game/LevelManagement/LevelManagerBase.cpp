/*
 * Turns a requested level index into a scene load. LoadLevel runs the hook before the load, brings
 * the index into the container's range, stores it and passes the scene's name to the frame loop.
 * The loaded steps follow in the same call, and a pending load blocks further requests.
 */
#include "game/LevelManagement/LevelManagerBase.h"

#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"
#include "game/LevelManagement/LevelConfigBase.h"

namespace Kestrel::LevelManagement {

LevelManagerBase* LevelManagerBase::Instance = nullptr;
int LevelManagerBase::s_levelIndex = 0;

void LevelManagerBase::Describe(Engine::TypeDescription<LevelManagerBase>& type) {
    type.Field("levels", &LevelManagerBase::levels);
    type.Field("levelConfig", &LevelManagerBase::levelConfig);
    type.Operation("SetLevelFinished", &LevelManagerBase::SetLevelFinished);
    type.Operation("SetFailedLevel", &LevelManagerBase::SetFailedLevel);
}

LevelConfigBase* LevelManagerBase::GetLevelConfig() const { return levelConfig.Get(); }

bool LevelManagerBase::IsLoadPending() const { return Loop().HasPendingLoad(); }

void LevelManagerBase::LoadNext() {
    // LoadLevel makes the same check, but only after SetLevelFinished would have counted the level
    // a second time.
    if (IsLoadPending()) return;
    SetLevelFinished();
    LoadLevel(CurrentLevelIndex() + 1);
}

void LevelManagerBase::LoadLevel(int level) {
    if (IsLoadPending()) return;
    BeforeLoadLevel();
    LevelContainer* container = GetLevelContainer();
    if (container == nullptr) {
        Engine::Log::Error("Level {0} was not loaded: the level manager on {1} has no level container", level,
                           GetNode().GetPath());
        return;
    }
    if (container->Count() == 0) {
        Engine::Log::Error("Level {0} was not loaded: the level container {1} holds no levels", level,
                           container->GetPath());
        return;
    }
    // With 3 levels, LoadNext from index 2 asks for 3, and 0 is stored and loaded. The empty
    // container was turned away above, so GetLevelScene does not return null here.
    SetLevelIndex(GetLevelIndexCycled(level, *container));
    LoadRoutine(*container->GetLevelScene(LevelIndex()));
}

// Not a modulo: one past the end and ten past the end both restart at 0.
int LevelManagerBase::GetLevelIndexCycled(int levelIndex, const LevelContainer& container) {
    return levelIndex < container.Count() ? levelIndex : 0;
}

// The loaded steps run in the same call as the request, while the current
// scene still exists.
void LevelManagerBase::LoadRoutine(const SceneField& scene) {
    Loop().LoadScene(static_cast<const std::string&>(scene));
    SceneLoaded();
}

void LevelManagerBase::SceneLoaded() {
    // CallLoadedEvent comes last because LevelManagerGeneric drops its finished callback there;
    // LevelLoaded can still use it.
    onLevelChanged.Raise();
    LevelLoaded();
    CallLoadedEvent();
}

}  // namespace Kestrel::LevelManagement
