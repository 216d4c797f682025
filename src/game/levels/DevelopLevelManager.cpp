/*
 * Builds a one-entry level list from the active scene on creation, at index 0, and answers every
 * load by reloading that scene unless a next step is set.
 */
#include "game/levels/DevelopLevelManager.h"

#include "engine/runtime/FrameLoop.h"

namespace Kestrel {

void DevelopLevelManager::OnCreated() {
    SceneField scene;
    scene.SetOtherSceneName(Loop().ActiveSceneName());
    _activeSceneContainer = std::make_unique<LevelManagement::LevelContainer>();
    _activeSceneContainer->SetLevels({scene});
    SetLevels(_activeSceneContainer.get());
    SetCurrentLevelIndex(0);
}

void DevelopLevelManager::LoadLevel(int) {
    // A request made while a load is pending is dropped.
    if (!IsLoadPending()) Loop().LoadScene(Loop().ActiveSceneIndex());
}

void DevelopLevelManager::LoadNext() {
    if (_next) {
        _next();
        return;
    }
    LoadLevel(CurrentLevelIndex());
}

}  // namespace Kestrel
