#pragma once

// The installer of one object of the scene as the single instance of its type.

#include "engine/data/DependencyContainer.h"
#include "engine/data/Installer.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

// Registers one object of the scene, named in scene data, as the single
// instance of T. The container reports a missing object as a wiring error.
template <class T, Engine::DependencyContainer::Resolution resolution = Engine::DependencyContainer::Resolution::Eager>
class SingleInstanceInstaller : public Engine::Installer {
public:
    void Install(Engine::DependencyContainer& container) override { container.Bind<T>(_instance.Get(), resolution); }
    void SetInstance(T* instance) { _instance = instance; }

protected:
    Engine::Handle<T> _instance;
};

}  // namespace Kestrel
