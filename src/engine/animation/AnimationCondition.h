#pragma once

// A condition of an animation transition: a named parameter having a value.

#include <string>

#include "engine/data/StructDescription.h"

namespace Kestrel::Engine {

// Holds while the named parameter has the value.
struct AnimationCondition {
    std::string parameter;
    bool value = true;

    static void Describe(StructDescription<AnimationCondition>& type) {
        type.Field("parameter", &AnimationCondition::parameter);
        type.Field("value", &AnimationCondition::value);
    }
};

}  // namespace Kestrel::Engine
