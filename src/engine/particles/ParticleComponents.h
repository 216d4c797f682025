#pragma once

// Registers the particles component (ParticleSystem) for scene data.

namespace Kestrel::Engine {

class ComponentTypeRegistry;

// Registers ParticleSystem, the particles component scene data may name.
void RegisterParticleComponents(ComponentTypeRegistry& registry);

}  // namespace Kestrel::Engine
