#pragma once

// A tester's button that loads one fixed entry of the level container.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/UserInterfaceManager/AbstractButton.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

// Loads container entry _index (0 at or past the end); the player's position
// in the level sequence and the level number stay as they are.
class SetLevelButton : public UserInterfaceManager::AbstractButton {
public:
    static void Describe(Engine::TypeDescription<SetLevelButton>& type);

    void Initialize(LevelManager* levelManager) { _levelManager = levelManager; }
    void OnButtonClick() override { NextLevel(); }
    void NextLevel();
    void SetIndex(int index) { _index = index; }

private:
    int _index = 0;
    Engine::Handle<LevelManager> _levelManager;
};

}  // namespace Kestrel
