#pragma once

// Registers the scene's window controller, made from its template.

#include "engine/data/DependencyContainer.h"
#include "engine/data/Installer.h"
#include "engine/data/TemplateRef.h"
#include "engine/data/TypeDescription.h"
#include "game/UserInterfaceManager/WindowsController.h"

namespace Kestrel {

// The copy is made through the container, so it is injected and its
// creation hook (which makes the canvas and the first windows) runs inside
// this install step, before the installers after it have registered theirs.
class InterfaceInstaller : public Engine::Installer {
public:
    static void Describe(Engine::TypeDescription<InterfaceInstaller>& type) {
        type.Field("_controller", &InterfaceInstaller::_controller);
    }

    void Install(Engine::DependencyContainer& container) override {
        UserInterfaceManager::WindowsController* controller = container.Instantiate(_controller);
        container.Bind<UserInterfaceManager::WindowsController>(controller,
                                                                Engine::DependencyContainer::Resolution::OnRequest);
    }

    void SetController(Engine::TemplateRef<UserInterfaceManager::WindowsController> controller) {
        _controller = controller;
    }

private:
    Engine::TemplateRef<UserInterfaceManager::WindowsController> _controller;
};

}  // namespace Kestrel
