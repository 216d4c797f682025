#include "game/app/AppComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/assets/BoolEvent.h"
#include "engine/assets/Event.h"

namespace Kestrel {

void RegisterAppComponents(Engine::ComponentTypeRegistry& registry) {
    registry.RegisterAsset<Engine::Event>("Event");
    registry.RegisterAsset<Engine::BoolEvent>("BoolEvent");
}

}  // namespace Kestrel
