#pragma once

// One slot of a truck: a container and a place in it.

#include "engine/math/Vec3.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class TruckContainer;

// One slot of a truck: a place of one container.
struct PositionsToOccupy {
    bool IsOccupied = false;
    // In the local frame of Container.
    Engine::Vec3 Position{};
    Engine::Handle<TruckContainer> Container;
};

}  // namespace Kestrel
