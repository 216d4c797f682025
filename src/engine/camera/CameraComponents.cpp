/*
 * Adds CameraShaker to the registry the caller passes in, keeping no state itself.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/camera/CameraShaker.h"
#include "engine/data/ComponentTypeRegistry.h"

namespace Kestrel::Engine {

void RegisterCameraComponents(ComponentTypeRegistry& registry) { registry.Register<CameraShaker>(); }

}  // namespace Kestrel::Engine
