#pragma once

// One live particle as front-ends draw it. Positions and velocities are in
// the frame of the system's simulation space (its node, or the world).

#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0;
    Rgba color;
};

}  // namespace Kestrel::Engine
