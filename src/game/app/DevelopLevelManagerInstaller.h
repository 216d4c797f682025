#pragma once

// Registers a level scene's own development manager, when scene data says the scene is played on its own.

#include "engine/data/DependencyContainer.h"
#include "engine/data/Installer.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

// With isDevelopment the scene's manager (a DevelopLevelManager, which
// replays the scene) is the scene's level manager. Without it nothing is
// registered: the scene is part of the game and is handed the game's own
// manager, registered once by the game's context.
class DevelopLevelManagerInstaller : public Engine::Installer {
public:
    static void Describe(Engine::TypeDescription<DevelopLevelManagerInstaller>& type) {
        type.Field("_manager", &DevelopLevelManagerInstaller::_manager);
        type.Field("isDevelopment", &DevelopLevelManagerInstaller::isDevelopment);
    }

    void Install(Engine::DependencyContainer& container) override {
        if (!isDevelopment) return;
        container.Bind<LevelManager>(_manager.Get(), Engine::DependencyContainer::Resolution::OnRequest);
        // The folders below the levels know the manager only as the framework's base.
        if (_manager.IsAlive())
            container.Bind<LevelManagement::LevelManagerBase>(_manager.Get(),
                                                              Engine::DependencyContainer::Resolution::OnRequest);
    }

    bool IsDevelopment() const { return isDevelopment; }
    void SetDevelopment(bool value) { isDevelopment = value; }
    void SetManager(LevelManager* manager) { _manager = manager; }

private:
    Engine::Handle<LevelManager> _manager;
    bool isDevelopment = false;
};

}  // namespace Kestrel
