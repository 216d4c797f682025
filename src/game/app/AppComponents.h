#pragma once

// Registers the application shell's types (the event assets) for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel {

// The application shell's types that scene data may name.
void RegisterAppComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
