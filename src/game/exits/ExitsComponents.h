#pragma once

// Registers the exits' and the level end's types for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel {

// The exits' and level end's types that scene data may name.
void RegisterExitsComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
