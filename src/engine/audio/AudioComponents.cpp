/*
 * Makes the sound-playing component known to the registry that the caller passes in.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentTypeRegistry.h"

namespace Kestrel::Engine {

void RegisterAudioComponents(ComponentTypeRegistry& registry) { registry.Register<AudioSource>(); }

}  // namespace Kestrel::Engine
