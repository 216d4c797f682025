#pragma once

// Every scene-data type the game's scenes, templates and data assets may name, registered in one call.

#include "engine/data/ComponentTypeRegistry.h"

namespace Kestrel {

// The engine's components (animation, interface, render, particles, camera,
// audio) and the game's, subsystem by subsystem, with the save settings asset.
void RegisterGameTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
