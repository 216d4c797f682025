/*
 * Adds ParticleSystem to the registry it is given and keeps no state of its own.
 */
#include "engine/particles/ParticleComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace Kestrel::Engine {

void RegisterParticleComponents(ComponentTypeRegistry& registry) { registry.Register<ParticleSystem>(); }

}  // namespace Kestrel::Engine
