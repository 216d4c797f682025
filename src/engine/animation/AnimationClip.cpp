/*
 * Works out how long a clip lasts and puts its keys and events in time order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Kestrel::Engine {

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks) length = std::max(length, track.Length());
    // An event after the last key lengthens the clip: tracks of 1.5 s with an event at 2 s give 2.
    for (const AnimationEvent& event : events) length = std::max(length, event.time);
    return length;
}

void AnimationClip::SortByTime() {
    for (AnimationTrack& track : tracks) track.SortKeys();
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace Kestrel::Engine
