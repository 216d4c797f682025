#pragma once

// Registration of the window manager's and safe area's types for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel::UserInterfaceManager {

void RegisterUserInterfaceComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel::UserInterfaceManager
