#pragma once

// Registers the vehicle feedback types for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel {

// The vehicle feedback types that scene data may name.
void RegisterFeedbackComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
