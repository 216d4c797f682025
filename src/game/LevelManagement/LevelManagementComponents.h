#pragma once

// Registers the level framework's types for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel::LevelManagement {

// The framework's types that scene data may name.
void RegisterLevelManagementComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel::LevelManagement
