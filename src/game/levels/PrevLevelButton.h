#pragma once

// A tester's button that goes back to the level before the current one in the level sequence.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/UserInterfaceManager/AbstractButton.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

// Loads the entry one position back in the sequence (the first one at the
// first position); the player's position and level number stay as they are.
class PrevLevelButton : public UserInterfaceManager::AbstractButton {
public:
    static void Describe(Engine::TypeDescription<PrevLevelButton>& type);

    void Initialize(LevelManager* levelManager) { _levelManager = levelManager; }
    void OnButtonClick() override { PrevLevel(); }
    void PrevLevel();

private:
    Engine::Handle<LevelManager> _levelManager;
};

}  // namespace Kestrel
