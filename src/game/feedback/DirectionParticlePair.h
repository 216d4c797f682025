#pragma once

// The wheel particles of one way of driving (authored and kept; the smoke
// trail does not read them).

#include <vector>

#include "engine/data/StructDescription.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "game/feedback/Movement.h"

namespace Kestrel {

struct DirectionParticlePair {
    Kestrel::Movement Movement = Kestrel::Movement::Forward;
    std::vector<Engine::Handle<Engine::ParticleSystem>> Wheels;

    static void Describe(Engine::StructDescription<DirectionParticlePair>& type) {
        type.Field("Movement", &DirectionParticlePair::Movement);
        type.Field("Wheels", &DirectionParticlePair::Wheels);
    }
};

}  // namespace Kestrel
