#pragma once

// Registers the level subsystem's types (the level framework's included) for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel {

// The level subsystem's types that scene data may name (the framework's included).
void RegisterLevelsComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
