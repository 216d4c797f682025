/*
 * Opens the ending window once the player's first pass through the levels is over. It all happens
 * at the first frame: the injected container supplies the level manager and the window controller,
 * the progress record tells how far play has got, and a flag in the results file keeps the window
 * from opening again.
 */
#include "game/levels/EndingNotice.h"

#include <typeinfo>

#include "engine/data/DependencyContainer.h"
#include "game/UserInterfaceManager/WindowData.h"
#include "game/UserInterfaceManager/WindowsController.h"
#include "game/levels/GameSaver.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelResultsFile.h"
#include "game/levels/SaveGame.h"

namespace Kestrel {

void EndingNotice::Describe(Engine::TypeDescription<EndingNotice>& type) {
    type.Field("_window", &EndingNotice::_window);
    type.Inject(&EndingNotice::container);
}

// Only the game's own manager plays the sequence: a replay's or a
// development one derives from it.
void EndingNotice::OnFirstFrame() {
    using UserInterfaceManager::WindowsController;
    if (!container || !_window || !container->Provides(typeid(LevelManager)) ||
        !container->Provides(typeid(WindowsController)))
        return;
    auto* manager = static_cast<LevelManager*>(container->Resolve(typeid(LevelManager)));
    auto* controller = static_cast<WindowsController*>(container->Resolve(typeid(WindowsController)));
    if (!manager || !controller || typeid(*manager) != typeid(LevelManager)) return;
    LevelManagement::LevelContainer* levels = manager->CurrentLevelContainer();
    const SaveGame& record = GameSaver::GameSaver::Save();
    // With 40 levels, Index 39 on cycle 0 still has the last level to play; Index 40, or a later
    // cycle, goes on.
    if (!levels || !record.Tutorial || (record.CycleIndex == 0 && record.Index < levels->Count())) return;
    LevelResults& results = LevelResultsFile::Record();
    if (results.endingShown) return;
    results.endingShown = true;
    LevelResultsFile::Changed();
    controller->SetWindow(*_window, false);
}

}  // namespace Kestrel
