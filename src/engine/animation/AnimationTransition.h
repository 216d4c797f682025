#pragma once

// A move of the state controller from one state to another once its conditions hold.

#include <string>
#include <vector>

#include "engine/animation/AnimationCondition.h"
#include "engine/data/StructDescription.h"

namespace Kestrel::Engine {

// Moves the controller from one state to another as soon as every condition
// holds. An empty from means any state other than to.
struct AnimationTransition {
    std::string from;
    std::string to;
    std::vector<AnimationCondition> conditions;

    static void Describe(StructDescription<AnimationTransition>& type) {
        type.Field("from", &AnimationTransition::from);
        type.Field("to", &AnimationTransition::to);
        type.Field("conditions", &AnimationTransition::conditions);
    }
};

}  // namespace Kestrel::Engine
