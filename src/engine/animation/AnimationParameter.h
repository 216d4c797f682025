#pragma once

// A named boolean of an animation-state controller.

#include <string>

#include "engine/data/StructDescription.h"

namespace Kestrel::Engine {

// A named boolean of an animation-state controller; value is its start value
// in scene data and its current value at run time.
struct AnimationParameter {
    std::string name;
    bool value = false;

    static void Describe(StructDescription<AnimationParameter>& type) {
        type.Field("name", &AnimationParameter::name);
        type.Field("value", &AnimationParameter::value);
    }
};

}  // namespace Kestrel::Engine
