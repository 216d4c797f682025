/*
 * Tells the registry about the application shell's types in two groups: data assets go through
 * RegisterAsset and scene components through Register, so a new type has to be added with the call
 * that matches its kind.
 */
#include "game/app/AppComponents.h"

#include "engine/assets/BoolEvent.h"
#include "engine/assets/Event.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "game/app/DevelopmentBuildOnly.h"
#include "game/app/FBInit.h"
#include "game/app/FPSCounter.h"
#include "game/app/FPSLocker.h"
#include "game/app/Theme.h"

namespace Kestrel {

void RegisterAppComponents(Engine::ComponentTypeRegistry& registry) {
    registry.RegisterAsset<Engine::Event>();
    registry.RegisterAsset<Engine::BoolEvent>();
    registry.RegisterAsset<Theme>();
    registry.Register<FBInit>();
    registry.Register<FPSLocker>();
    registry.Register<FPSCounter>();
    registry.Register<DevelopmentBuildOnly>();
}

}  // namespace Kestrel
