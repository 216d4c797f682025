/*
 * A press reaches LoadPrev on the manager given to Initialize, and does nothing once that manager
 * is no longer alive.
 */
#include "game/levels/PrevLevelButton.h"

#include "game/levels/LevelManager.h"

namespace Kestrel {

void PrevLevelButton::Describe(Engine::TypeDescription<PrevLevelButton>& type) {
    type.Inherits<UserInterfaceManager::AbstractButton>();
    type.Initializer(&PrevLevelButton::Initialize);
}

void PrevLevelButton::PrevLevel() {
    if (_levelManager.IsAlive()) _levelManager->LoadPrev();
}

}  // namespace Kestrel
