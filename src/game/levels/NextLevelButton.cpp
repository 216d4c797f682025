/*
 * Turns a click into LevelManager::LoadNext; with no live manager the click does nothing.
 */
#include "game/levels/NextLevelButton.h"

#include "game/levels/LevelManager.h"

namespace Kestrel {

void NextLevelButton::Describe(Engine::TypeDescription<NextLevelButton>& type) {
    type.Inherits<UserInterfaceManager::AbstractButton>();
    type.Initializer(&NextLevelButton::Initialize);
}

void NextLevelButton::NextLevel() {
    if (_levelManager.IsAlive()) _levelManager->LoadNext();
}

}  // namespace Kestrel
