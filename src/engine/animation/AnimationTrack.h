#pragma once

// The keyframes of one transform property of one node below a clip player.

#include <string>
#include <vector>

#include "engine/animation/AnimationKey.h"
#include "engine/animation/TrackProperty.h"
#include "engine/data/StructDescription.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Engine {

class SceneNode;

// The keyframes of one transform property of one node below a clip player.
// Between keys the value is interpolated linearly (each Euler angle on its
// own, so authored spins of more than 180 degrees keep their way round);
// before the first key and after the last it holds the end value.
struct AnimationTrack {
    // Path of child names from the player's node ("Body/Model"); empty for
    // the player's own node.
    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    // In ascending time (SortKeys puts authored keys in order).
    std::vector<AnimationKey> keys;

    static void Describe(StructDescription<AnimationTrack>& type) {
        type.Field("path", &AnimationTrack::path);
        type.Field("property", &AnimationTrack::property);
        type.Field("keys", &AnimationTrack::keys);
    }

    // Stable: keys at the same time keep their order (a jump).
    void SortKeys();
    // The value at time; zero without keys, and then Apply leaves the node
    // alone.
    Vec3 Sample(float time) const;
    void Apply(SceneNode& node, float time) const;
    // Time of the last key (0 without keys).
    float Length() const;
};

}  // namespace Kestrel::Engine
