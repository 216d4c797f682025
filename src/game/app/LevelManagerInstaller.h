#pragma once

// Registers the game's level manager.

#include "engine/data/DependencyContainer.h"
#include "engine/data/Installer.h"
#include "engine/data/TypeDescription.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Handle.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

// Registers the scene's level manager. A scene may carry a second one for
// development; it is switched off here so that it never runs.
class LevelManagerInstaller : public Engine::Installer {
public:
    // The preference a developer sets to mark a machine as a development
    // one; it does not choose the manager (the install step always
    // registers _manager). Both write and flush the store at once.
    static constexpr const char* kDevelopmentKey = "isDevelopment";
    static void SetDebug(Engine::Preferences& preferences) { Write(preferences, 1); }
    static void SetBuild(Engine::Preferences& preferences) { Write(preferences, 0); }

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
    static void Write(Engine::Preferences& preferences, int value) {
        preferences.SetInt(kDevelopmentKey, value);
        preferences.Save();
    }

    Engine::Handle<LevelManager> _manager;
    Engine::Handle<LevelManager> _debugManager;
    bool isDevelopment = false;
};

}  // namespace Kestrel
