// The vehicle effects: the throttled camera shake, the effect lists fired
// on every push and shake, and the hit particles by side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraShakeService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/board/MapBuilder.h"
#include "game/board/TilePositionPair.h"
#include "game/feedback/BaseEffect.h"
#include "game/feedback/HitEffect.h"
#include "game/feedback/MovableEffectsController.h"
#include "game/feedback/MovableTweenController.h"
#include "game/feedback/ShakeCamera.h"
#include "game/feedback/ShakeSidesTween.h"
#include "game/movement/MovableTile.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

// Puts a camera shaker on a board with one vehicle and counts the shakes that get through its
// throttle to the camera shake service.
class ShakeCameraTest : public ::testing::Test {
protected:
    ShakeCameraTest() {
        Engine::SceneNode* level = test.Scene().CreateNode("Level");
        map = level->AddComponent<MapBuilder>();
        // Shake does nothing on an empty board, so the other tests depend on this entry.
        map->MovableObjects().emplace_back();  // one vehicle on the board
        shaker = test.Scene().CreateNode("Camera")->AddComponent<ShakeCamera>();
        shaker->Initialize(map);
        test.Frames(1);
    }

    std::size_t Shakes() { return test.Loop().Service<Engine::CameraShakeService>().Calls().size(); }

    Testing::TestLoop test;
    MapBuilder* map = nullptr;
    ShakeCamera* shaker = nullptr;
};

TEST_F(ShakeCameraTest, WithTheDefaultsTheSecondHitOfAWindowIsHeldBackAndTheThirdShakes) {
    shaker->Shake();
    EXPECT_EQ(Shakes(), 1u);
    shaker->Shake();
    EXPECT_EQ(Shakes(), 1u);
    shaker->Shake();
    // Calls 1, 3 and 4 reach the service and call 2 does not, which gives the counts 1, 1 and 3.
    shaker->Shake();
    EXPECT_EQ(Shakes(), 3u);
    // The origin of a shake is the name of the node that carries the shaker.
    EXPECT_EQ(test.Loop().Service<Engine::CameraShakeService>().Calls().front().origin, "Camera");
}

TEST_F(ShakeCameraTest, TheWindowThatEndsFirstStartsTheCountOver) {
    shaker->Shake();          // window 1 runs until 0.45 s
    test.Seconds(0.3f);
    shaker->Shake();          // held back (count 2)
    shaker->Shake();          // shakes, starts window 2 until 0.75 s
    EXPECT_EQ(Shakes(), 2u);
    // At 0.5 s window 2 would still have 0.25 s to go, but the end of window 1 clears it along
    // with the count.
    test.Seconds(0.2f);       // window 1 has ended: count 0, no window set
    EXPECT_FALSE(shaker->IsWindowRunning());
    EXPECT_EQ(shaker->Count(), 0);
    shaker->Shake();          // the first call after the reset shakes
    EXPECT_EQ(Shakes(), 3u);
    // The count started over, so this is again the second call of a window and is held back.
    shaker->Shake();
    EXPECT_EQ(Shakes(), 3u);
}

TEST_F(ShakeCameraTest, WithAShakeCountOfOneEveryCallShakes) {
    // With a count of one no call is held back, even four at the same instant.
    shaker->SetShakeCount(1);
    for (int i = 0; i < 4; ++i) shaker->Shake();
    EXPECT_EQ(Shakes(), 4u);
}

TEST_F(ShakeCameraTest, NoShakeOnceTheBoardIsEmpty) {
    map->MovableObjects().clear();
    shaker->Shake();
    EXPECT_EQ(Shakes(), 0u);
    // The empty board is noticed before the call is counted, so the count does not move.
    EXPECT_EQ(shaker->Count(), 0);
}

TEST_F(ShakeCameraTest, TheParametersAreBuiltOnceOnTheFirstShake) {
    EXPECT_EQ(shaker->ShakeData(), nullptr);
    shaker->Shake();
    // This comes too late: the parameters were built by the first shake, so the second one still
    // carries strength 1.
    shaker->SetStrength(9);
    // Waits out the 0.45 s window; otherwise the next call would be held back as the second one.
    test.Seconds(0.5f);
    shaker->Shake();
    const auto& calls = test.Loop().Service<Engine::CameraShakeService>().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].parameters.strength, 1);
    EXPECT_EQ(calls[1].seed, 1);
    EXPECT_EQ(calls[1].parameters.fadeOut, 0.45f);
}

// A vehicle with a tween controller whose push and shake can be held back
// by their stop tweens, an effects controller and a hit effect.
class VehicleEffectsTest : public ::testing::Test {
protected:
    // Counts its activations. The fixture lists two of these, so a test can tell whether the whole
    // list fired or just its first entry.
    struct CountingEffect : BaseEffect {
        int activations = 0;
        void Activate() override { ++activations; }
    };

    VehicleEffectsTest() {
        Engine::SceneNode* vehicle = test.Scene().CreateNode("red1");
        tile = vehicle->AddComponent<MovableTile>();
        controller = vehicle->AddComponent<MovableTweenController>();
        controller->SetTile(tile);
        push = vehicle->AddComponent<ShakeSidesTween>();
        stopPush = vehicle->AddComponent<ShakeSidesTween>();
        sides = vehicle->AddComponent<ShakeSidesTween>();
        stopSides = vehicle->AddComponent<ShakeSidesTween>();
        controller->SetPushTween(push);
        controller->SetStopPushTween(stopPush);
        controller->SetSidesTween(sides);
        controller->SetStopSidesTween(stopSides);
        first = vehicle->AddComponent<CountingEffect>();
        second = vehicle->AddComponent<CountingEffect>();
        auto* effects = vehicle->AddComponent<MovableEffectsController>();
        effects->SetTweenController(controller);
        effects->SetEffects({first, second});
        hit = vehicle->AddComponent<HitEffect>();
        hit->SetController(controller);
        // There is deliberately no row for Down, so that one case can show a hit side without
        // particles.
        std::vector<SideParticlePair> rows;
        for (MoveDirection side : {MoveDirection::Up, MoveDirection::Left, MoveDirection::Right}) {
            auto* particles = vehicle->CreateChild(std::string("Hit ") + std::string(Engine::EnumName(side)))
                                  ->AddComponent<Engine::ParticleSystem>();
            rows.push_back({particles, side});
        }
        // A second row for Up is an authoring slip: the first one counts.
        rows.push_back({vehicle->CreateChild("Hit Up again")->AddComponent<Engine::ParticleSystem>(), MoveDirection::Up});
        hit->SetHitEffects(rows);
        // Notes the node name of each particle system as it starts to play, which lets a test see
        // exactly which row was chosen.
        test.Loop().Service<Engine::ParticleWorld>().onPlayed.Subscribe(
            [this](const Engine::ParticleSystem& system) { played.push_back(system.GetNode().GetName()); });
        // Gives the components their first frame before a test drives the controller.
        test.Frames(1);
    }

    Testing::TestLoop test;
    MovableTile* tile = nullptr;
    MovableTweenController* controller = nullptr;
    ShakeSidesTween *push = nullptr, *stopPush = nullptr, *sides = nullptr, *stopSides = nullptr;
    CountingEffect *first = nullptr, *second = nullptr;
    HitEffect* hit = nullptr;
    std::vector<std::string> played;
};

TEST_F(VehicleEffectsTest, EveryPushAndShakeFiresTheWholeListOnceEvenWhenItsTweenIsHeldBack) {
    controller->StopPush(1);  // the stop bump runs: the push tween is held back
    controller->StopShake(MoveDirection::Left);
    // Makes sure a stop tween really is running; without it nothing would be held back and the
    // checks below would prove little.
    ASSERT_FALSE(stopPush->IsCompleted());
    controller->Push(MoveDirection::Up);
    // A tween that was never started also reads as completed, so this means that the push did not
    // start it.
    EXPECT_TRUE(push->IsCompleted()) << "the push tween is held back";
    controller->Shake(MoveDirection::Left);
    EXPECT_TRUE(sides->IsCompleted()) << "the side shake is held back";
    // One push and one shake make two. The StopPush and StopShake calls above add no activation.
    EXPECT_EQ(first->activations, 2);
    EXPECT_EQ(second->activations, 2);
}

TEST_F(VehicleEffectsTest, AnExitingVehicleFiresNoEffect) {
    // The flag is set on the vehicle's tile; the controller consults it before it raises a push or
    // a shake.
    tile->IsExiting(true);
    controller->Push(MoveDirection::Up);
    controller->Shake(MoveDirection::Right);
    EXPECT_EQ(first->activations, 0);
    EXPECT_TRUE(played.empty());
}

TEST_F(VehicleEffectsTest, HitParticlesPlayOnTheSideThatWasHit) {
    struct Case {
        bool push;
        MoveDirection side;
        const char* expected;  // nullptr: nothing plays
    };
    // The Up case also covers the doubled row, since exactly one name may be recorded. Down comes
    // last on purpose: the last particle is set by then and has to go back to null.
    for (const Case& c : {Case{true, MoveDirection::Up, "Hit Up"}, Case{false, MoveDirection::Left, "Hit Left"},
                          Case{false, MoveDirection::Right, "Hit Right"}, Case{true, MoveDirection::Down, nullptr}}) {
        played.clear();
        c.push ? controller->Push(c.side) : controller->Shake(c.side);
        SCOPED_TRACE(std::string(Engine::EnumName(c.side)));
        if (c.expected) {
            EXPECT_EQ(played, std::vector<std::string>{c.expected});
            ASSERT_NE(hit->LastParticle(), nullptr);
            // The particles exist as soon as the call returns, without a frame in between.
            EXPECT_FALSE(hit->LastParticle()->Particles().empty());
        } else {
            EXPECT_TRUE(played.empty());
            EXPECT_EQ(hit->LastParticle(), nullptr);
        }
    }
}

}  // namespace
}  // namespace Kestrel
