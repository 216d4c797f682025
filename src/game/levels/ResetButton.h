#pragma once

// The on-screen button that restarts the level: one more attempt, the same level again.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/UserInterfaceManager/AbstractButton.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

class ResetButton : public UserInterfaceManager::AbstractButton {
public:
    static void Describe(Engine::TypeDescription<ResetButton>& type);

    void Initialize(LevelManager* levelManager) { _levelManager = levelManager; }
    void OnButtonClick() override { RestartLevel(); }
    void RestartLevel();

private:
    Engine::Handle<LevelManager> _levelManager;
};

}  // namespace Kestrel
