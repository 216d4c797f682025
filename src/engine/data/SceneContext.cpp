/*
 * Defines the constructor, destructor and Adopt() where DependencyContainer is a complete type,
 * since the header only forward-declares it and the unique_ptr must delete it.
 */
#include "engine/data/SceneContext.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/DependencyContainer.h"

namespace Kestrel::Engine {

SceneContext::SceneContext() = default;
SceneContext::~SceneContext() = default;

void SceneContext::Adopt(std::unique_ptr<DependencyContainer> container) { _container = std::move(container); }

void RegisterSceneContextTypes(ComponentTypeRegistry& registry) { registry.Register<SceneContext>(); }

}  // namespace Kestrel::Engine
