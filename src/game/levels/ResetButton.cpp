/*
 * Turns a click into LevelManager::ReloadCurrentLevel; with no live manager the click does
 * nothing.
 */
#include "game/levels/ResetButton.h"

#include "game/levels/LevelManager.h"

namespace Kestrel {

void ResetButton::Describe(Engine::TypeDescription<ResetButton>& type) {
    type.Inherits<UserInterfaceManager::AbstractButton>();
    type.Initializer(&ResetButton::Initialize);
}

void ResetButton::RestartLevel() {
    if (_levelManager.IsAlive()) _levelManager->ReloadCurrentLevel();
}

}  // namespace Kestrel
