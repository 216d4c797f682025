/*
 * Turns a list of timed keys into a value at a given moment and writes it to one part of a node's
 * transform. Apply takes its value from Sample, which finds the neighbouring keys by binary search
 * and so needs the ascending order that SortKeys sets up.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>

#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

void AnimationTrack::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
}

Vec3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // Written as a negation so that a NaN time ends here too; it would pass both end checks and
    // make upper_bound return end().
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two checks above ensure that next is neither the first key nor end(). With keys at 0, 1
    // and 3, time 2 gives before = 1, after = 3 and t = 0.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& after = *next;
    const AnimationKey& before = *(next - 1);
    const float span = after.time - before.time;
    const float t = span > 0 ? (time - before.time) / span : 1.0f;
    return Vec3::LerpUnclamped(before.value, after.value, t);
}

void AnimationTrack::Apply(SceneNode& node, float time) const {
    if (keys.empty()) return;
    const Vec3 value = Sample(time);
    switch (property) {
        case TrackProperty::LocalPosition: node.SetLocalPosition(value); break;
        case TrackProperty::LocalRotation: node.SetLocalEulerAngles(value); break;
        case TrackProperty::LocalScale: node.SetLocalScale(value); break;
    }
}

// Looks at every key instead of reading the last, so the result is right even before SortKeys has
// run.
float AnimationTrack::Length() const {
    float length = 0;
    for (const AnimationKey& key : keys) length = std::max(length, key.time);
    return length;
}

}  // namespace Kestrel::Engine
