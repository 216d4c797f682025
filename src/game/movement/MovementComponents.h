#pragma once

// Registers the movement engine's component types for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel {

// The movement engine's types that scene data may name.
void RegisterMovementComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
