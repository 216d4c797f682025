#pragma once

// Registers the rendering types (MeshRenderer, Material) for scene data.

namespace Kestrel::Engine {

class ComponentTypeRegistry;

// The rendering types scene data may name: MeshRenderer and Material.
void RegisterRenderComponents(ComponentTypeRegistry& registry);

}  // namespace Kestrel::Engine
