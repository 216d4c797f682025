#pragma once

// A call a clip makes when its playback reaches a time.

#include <string>

#include "engine/data/StructDescription.h"

namespace Kestrel::Engine {

// A call a clip makes when its playback reaches time: every component on
// the player's node whose type declares the bindable operation runs it.
struct AnimationEvent {
    float time = 0;
    std::string operation;

    static void Describe(StructDescription<AnimationEvent>& type) {
        type.Field("time", &AnimationEvent::time);
        type.Field("operation", &AnimationEvent::operation);
    }

    friend bool operator==(const AnimationEvent&, const AnimationEvent&) = default;
};

}  // namespace Kestrel::Engine
