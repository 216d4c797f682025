#pragma once

// The on-screen button that skips to the next level: the level counts as finished.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/UserInterfaceManager/AbstractButton.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

class NextLevelButton : public UserInterfaceManager::AbstractButton {
public:
    static void Describe(Engine::TypeDescription<NextLevelButton>& type);

    void Initialize(LevelManager* levelManager) { _levelManager = levelManager; }
    void OnButtonClick() override { NextLevel(); }
    void NextLevel();

private:
    Engine::Handle<LevelManager> _levelManager;
};

}  // namespace Kestrel
