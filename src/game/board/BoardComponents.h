#pragma once

// Registers the board's component types for scene data.

namespace Kestrel::Engine {
class ComponentTypeRegistry;
}

namespace Kestrel {

// The board's types that scene data may name (and the engine's tile grid,
// which only boards use).
void RegisterBoardComponents(Engine::ComponentTypeRegistry& registry);

}  // namespace Kestrel
