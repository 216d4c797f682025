#pragma once

// A named animation authored as data: tracks of keyframes and events.

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationTrack.h"
#include "engine/data/StructDescription.h"

namespace Kestrel::Engine {

// A named animation authored as data: keyframed tracks of nodes below the
// player and calls at given times. It lasts until its last key or event.
struct AnimationClip {
    std::string name;
    // Playback speed: 2 plays the clip in half its length.
    float speed = 1;
    // A looping clip starts again at its end and never ends by itself.
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    // In ascending time (SortByTime puts authored events in order).
    std::vector<AnimationEvent> events;

    static void Describe(StructDescription<AnimationClip>& type) {
        type.Field("name", &AnimationClip::name);
        type.Field("speed", &AnimationClip::speed);
        type.Field("loop", &AnimationClip::loop);
        type.Field("tracks", &AnimationClip::tracks);
        type.Field("events", &AnimationClip::events);
    }

    float Length() const;
    // Keys and events in ascending time, equal times in authored order.
    void SortByTime();
};

}  // namespace Kestrel::Engine
