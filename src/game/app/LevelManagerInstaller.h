#pragma once

// Registers the scene's level manager and switches a development one off.

#include "engine/data/DependencyContainer.h"
#include "engine/data/Installer.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

// Registers the scene's level manager. A scene may carry a second one for
// development; it is switched off here so that it never runs.
class LevelManagerInstaller : public Engine::Installer {
public:
    static void Describe(Engine::TypeDescription<LevelManagerInstaller>& type) {
        type.Field("_manager", &LevelManagerInstaller::_manager);
        type.Field("_debugManager", &LevelManagerInstaller::_debugManager);
        type.Field("isDevelopment", &LevelManagerInstaller::isDevelopment);
    }

    void Install(Engine::DependencyContainer& container) override {
        isDevelopment = false;
        container.Bind<LevelManager>(_manager.Get(), Engine::DependencyContainer::Resolution::OnRequest);
        // The folders below the levels (the end of a level) know the manager
        // only as the level framework's base; a missing one is reported once, above.
        if (_manager.IsAlive())
            container.Bind<LevelManagement::LevelManagerBase>(_manager.Get(),
                                                              Engine::DependencyContainer::Resolution::OnRequest);
        if (_debugManager.IsAlive()) _debugManager->GetNode().SetActive(false);
    }

    void SetManager(LevelManager* manager) { _manager = manager; }

private:
    Engine::Handle<LevelManager> _manager;
    Engine::Handle<LevelManager> _debugManager;
    bool isDevelopment = false;
};

}  // namespace Kestrel
