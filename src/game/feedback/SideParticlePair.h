#pragma once

// One row of a hit effect's table: the particles played when the vehicle is
// hit on that side.

#include "engine/data/StructDescription.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

struct SideParticlePair {
    Engine::Handle<Engine::ParticleSystem> Particle;
    Kestrel::MoveDirection MoveDirection = Kestrel::MoveDirection::None;

    static void Describe(Engine::StructDescription<SideParticlePair>& type) {
        type.Field("Particle", &SideParticlePair::Particle);
        type.Field("MoveDirection", &SideParticlePair::MoveDirection);
    }
};

}  // namespace Kestrel
