#pragma once

// One authored row of a side tween's table: a side and its strength.

#include "engine/data/StructDescription.h"
#include "engine/math/Vec3.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

// One row of a side tween's table: the strength it plays with for a side.
struct SideStrenghtPair {
    Engine::Vec3 Strenght{};
    Kestrel::MoveDirection MoveDirection = Kestrel::MoveDirection::None;

    static void Describe(Engine::StructDescription<SideStrenghtPair>& type) {
        type.Field("Strenght", &SideStrenghtPair::Strenght);
        type.Field("MoveDirection", &SideStrenghtPair::MoveDirection);
    }
};

}  // namespace Kestrel
