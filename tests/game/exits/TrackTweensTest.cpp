/*
 * Checks that both tweens can be executed without moving their node: the ramp tween raises OnStart
 * and stays incomplete, while the track tween counts as completed without raising it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/exits/MoveOnTrackTween.h"
#include "game/exits/MovingOnRampTween.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

// The two tweens scene data may still name: neither moves anything.
TEST(TrackTweensTest, TheRampTweenOnlyStartsAndTheTrackTweenDoesNothing) {
    Testing::TestLoop test;
    Engine::SceneNode* node = test.Scene().CreateNode("Car");
    auto* ramp = node->AddComponent<MovingOnRampTween>();
    auto* track = node->AddComponent<MoveOnTrackTween>();
    int rampStarts = 0;
    int trackStarts = 0;
    ramp->OnStart.Subscribe([&] { ++rampStarts; });
    track->OnStart.Subscribe([&] { ++trackStarts; });

    ramp->Execute(true);
    track->Execute(true);
    // Leaves time for a late start, movement or completion to show itself.
    test.Seconds(2);

    EXPECT_EQ(rampStarts, 1);
    EXPECT_FALSE(ramp->IsCompleted());  // no tween ever completes it
    EXPECT_EQ(trackStarts, 0);
    EXPECT_TRUE(track->IsCompleted());
    EXPECT_EQ(node->GetLocalPosition(), Engine::Vec3::Zero());
    // A time set directly is reported back as the duration.
    track->SetTime(3);
    EXPECT_EQ(track->Duration(), 3);
}

}  // namespace
}  // namespace Kestrel
