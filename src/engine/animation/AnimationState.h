#pragma once

// A state of an animation-state controller and the clip it plays.

#include <string>

#include "engine/data/StructDescription.h"

namespace Kestrel::Engine {

// A state of an animation-state controller: entering it plays its clip on
// the controller's clip player (no clip: the nodes stay as they are).
struct AnimationState {
    std::string name;
    std::string clip;

    static void Describe(StructDescription<AnimationState>& type) {
        type.Field("name", &AnimationState::name);
        type.Field("clip", &AnimationState::clip);
    }
};

}  // namespace Kestrel::Engine
