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
    registry.RegisterAsset<Engine::Event>("Event");
    registry.RegisterAsset<Engine::BoolEvent>("BoolEvent");
    registry.RegisterAsset<Theme>("Theme");
    registry.Register<FBInit>("FBInit");
    registry.Register<FPSLocker>("FPSLocker");
    registry.Register<FPSCounter>("FPSCounter");
    registry.Register<DevelopmentBuildOnly>("DevelopmentBuildOnly");
}

}  // namespace Kestrel
