#pragma once

// The marker of a serialized field whose value code or editor tooling fills, not hand editing.

namespace Kestrel::Engine {

// Passed as the last argument of a field's declaration:
//   type.Field("_walls", &EnvironmentTile::_walls, Engine::CustomReadOnly);
// Loading and writing treat the field as any other; tools show it read-only.
struct ReadOnlyMarker {};
inline constexpr ReadOnlyMarker CustomReadOnly{};

}  // namespace Kestrel::Engine
