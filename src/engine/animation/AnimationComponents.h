#pragma once

namespace Kestrel::Engine {

class ComponentTypeRegistry;

// The clip player and the animation-state controller, for scene data.
void RegisterAnimationComponents(ComponentTypeRegistry& registry);

}  // namespace Kestrel::Engine
