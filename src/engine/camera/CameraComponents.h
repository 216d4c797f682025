#pragma once

// Registers the camera component (CameraShaker) for scene data.

namespace Kestrel::Engine {

class ComponentTypeRegistry;

// Registers CameraShaker, the camera component scene data may name.
void RegisterCameraComponents(ComponentTypeRegistry& registry);

}  // namespace Kestrel::Engine
