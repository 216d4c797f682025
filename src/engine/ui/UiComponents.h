#pragma once

// Registration of the interface's component types for scene data.

namespace Kestrel::Engine {

class ComponentTypeRegistry;

void RegisterUiComponents(ComponentTypeRegistry& registry);

}  // namespace Kestrel::Engine
