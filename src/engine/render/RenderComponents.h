#pragma once

namespace Kestrel::Engine {

class ComponentTypeRegistry;

// The rendering types scene data may name: MeshRenderer and Material.
void RegisterRenderComponents(ComponentTypeRegistry& registry);

}  // namespace Kestrel::Engine
