/*
 * Makes ParticleSystem known to the registry under the name "ParticleSystem", the string by which
 * data refers to it.
 */
#include "engine/particles/ParticleComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/data/ComponentTypeRegistry.h"

namespace Kestrel::Engine {

void RegisterParticleComponents(ComponentTypeRegistry& registry) { registry.Register<ParticleSystem>("ParticleSystem"); }

}  // namespace Kestrel::Engine
