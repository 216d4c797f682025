#pragma once

// Registers the animation components (clip player, state controller) for scene data.

namespace Kestrel::Engine {

class ComponentTypeRegistry;

// The clip player and the animation-state controller, for scene data.
void RegisterAnimationComponents(ComponentTypeRegistry& registry);

}  // namespace Kestrel::Engine
