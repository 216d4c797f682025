/*
 * Enters the save settings asset type in the caller's registry.
 */
#include "game/GameSaver/GameSaverTypes.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/GameSaver/GameSaverSettings.h"

namespace Kestrel::GameSaver {

// Registers the settings only; the override assets they point to need their own registration.
void RegisterGameSaverTypes(Engine::ComponentTypeRegistry& registry) { registry.RegisterAsset<GameSaverSettings>(); }

}  // namespace Kestrel::GameSaver
