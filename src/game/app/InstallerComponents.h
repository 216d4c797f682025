#pragma once

// Registers the installers a level scene lists in its context.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel {

// The installers a level scene lists in its context, one per single instance.
void RegisterInstallerComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
