#pragma once

// Registers the replay manager, and hands it to the scene being replayed as its level manager.

#include "engine/data/DependencyContainer.h"
#include "engine/data/Installer.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/levels/ReplayLevelManager.h"

namespace Kestrel {

// In the game's context (with _manager) it registers the one replay manager.
// In a level scene (without one) it asks the game's for it and, while a
// replay runs, registers it as the scene's level manager, hiding the game's:
// the end of the level, the restart and skip buttons and the label then talk
// to the replay. It comes before the interface's installer, whose buttons are
// handed their manager as they are made.
class ReplayLevelManagerInstaller : public Engine::Installer {
public:
    static void Describe(Engine::TypeDescription<ReplayLevelManagerInstaller>& type) {
        type.Field("_manager", &ReplayLevelManagerInstaller::_manager);
    }

    void Install(Engine::DependencyContainer& container) override {
        using Resolution = Engine::DependencyContainer::Resolution;
        if (_manager.IsAlive()) {
            container.Bind<ReplayLevelManager>(_manager.Get(), Resolution::OnRequest);
            return;
        }
        if (!container.Provides(typeid(ReplayLevelManager))) return;  // no game around it (a level file)
        auto* replay = static_cast<ReplayLevelManager*>(container.Resolve(typeid(ReplayLevelManager)));
        if (!replay || !replay->IsReplaying()) return;
        container.Bind<LevelManager>(replay, Resolution::OnRequest);
        container.Bind<LevelManagement::LevelManagerBase>(replay, Resolution::OnRequest);
    }

    void SetManager(ReplayLevelManager* manager) { _manager = manager; }

private:
    Engine::Handle<ReplayLevelManager> _manager;
};

}  // namespace Kestrel
