#pragma once

// Registration of the tween component library's types for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel {

void RegisterTweensComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
