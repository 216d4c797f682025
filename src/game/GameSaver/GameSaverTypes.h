#pragma once

// Registers the save store's types for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel::GameSaver {

// The save store's types that scene data may name.
void RegisterGameSaverTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel::GameSaver
