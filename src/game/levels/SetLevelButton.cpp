/*
 * Turns a click into LevelManager::LoadLevel with the entry set in scene data or by SetIndex; with
 * no live manager nothing happens.
 */
#include "game/levels/SetLevelButton.h"

#include "game/levels/LevelManager.h"

namespace Kestrel {

void SetLevelButton::Describe(Engine::TypeDescription<SetLevelButton>& type) {
    type.Inherits<UserInterfaceManager::AbstractButton>();
    type.Field("_index", &SetLevelButton::_index);
    type.Initializer(&SetLevelButton::Initialize);
}

void SetLevelButton::NextLevel() {
    if (_levelManager.IsAlive()) _levelManager->LoadLevel(_index);
}

}  // namespace Kestrel
