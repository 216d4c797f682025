#pragma once

// SceneContext: the component that makes a scene's dependency container and runs its installers.

#include <memory>
#include <vector>

#include "engine/data/Installer.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {

class ComponentTypeRegistry;
class DependencyContainer;

// The component that makes a scene's dependency container: it lists the
// scene's installers in the order their install steps run, and owns the
// container for as long as the scene lives.
class SceneContext : public Component {
public:
    SceneContext();
    ~SceneContext() override;

    const std::vector<Handle<Installer>>& Installers() const { return installers; }
    void SetInstallers(std::vector<Handle<Installer>> list) { installers = std::move(list); }
    // nullptr until the scene has been built by the content library.
    DependencyContainer* Container() const { return _container.get(); }

    static void Describe(TypeDescription<SceneContext>& type) { type.Field("installers", &SceneContext::installers); }

private:
    friend class ContentLibrary;
    void Adopt(std::unique_ptr<DependencyContainer> container);

    std::vector<Handle<Installer>> installers;
    std::unique_ptr<DependencyContainer> _container;
};

// Registers the engine's own scene data types ("SceneContext").
void RegisterSceneContextTypes(ComponentTypeRegistry& registry);

}  // namespace Kestrel::Engine
