#pragma once

// Registers the audio component (AudioSource) for scene data.

namespace Kestrel::Engine {

class ComponentTypeRegistry;

// Registers AudioSource, the audio component scene data may name.
void RegisterAudioComponents(ComponentTypeRegistry& registry);

}  // namespace Kestrel::Engine
