#pragma once

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel {

// The exits' and level end's types that scene data may name.
void RegisterExitsComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
