#pragma once

// One keyframe of a clip's track.

#include "engine/data/StructDescription.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Engine {

// One keyframe of a clip's track: the value (a position, Euler angles in
// degrees or a scale) the track has at the time, in seconds from the start.
struct AnimationKey {
    float time = 0;
    Vec3 value{};

    static void Describe(StructDescription<AnimationKey>& type) {
        type.Field("time", &AnimationKey::time);
        type.Field("value", &AnimationKey::value);
    }

    friend bool operator==(const AnimationKey&, const AnimationKey&) = default;
};

}  // namespace Kestrel::Engine
