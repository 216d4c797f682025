#include "game/app/AppComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/app/BoolEvent.h"
#include "game/app/Event.h"

namespace Kestrel {

void RegisterAppComponents(Engine::ComponentTypeRegistry& registry) {
    registry.RegisterAsset<Event>("Event");
    registry.RegisterAsset<BoolEvent>("BoolEvent");
}

}  // namespace Kestrel
