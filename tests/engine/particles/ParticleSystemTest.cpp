// Particle bursts simulated by the frame loop on the game clock.

#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/particles/ParticleWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

// Places one system with a short burst on a node away from the origin, so a world position (2, 0,
// 0) and a local position of zero cannot be confused. Tests change settings before Play and then
// advance the loop.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        node = test.Scene().CreateNode("Sparks");
        node->SetLocalPosition({2, 0, 0});
        system = node->AddComponent<ParticleSystem>();
        system->SetCount(50);
        system->SetLifetime(0.5f);
        system->SetSizes(0.2f, 0);
        system->SetColors(Rgba::White(), Rgba::Clear());
    }
    Testing::TestLoop test;
    // Both pointers are borrowed and must not be used once the node is destroyed.
    SceneNode* node = nullptr;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, ABurstFliesFallsFadesAndEndsWithItsLifetime) {
    system->Play();
    ASSERT_EQ(system->Particles().size(), 50u);
    EXPECT_EQ(system->Particles()[0].position, (Vec3{2, 0, 0})) << "world space starts at the node";
    // Half of the 0.5 second lifetime: size is midway from 0.2 to 0, so 0.1, and alpha midway from
    // 1 to 0, so 0.5. The tolerances leave room for whole frames that do not end exactly there.
    test.Seconds(0.25f);
    for (const Particle& p : system->Particles()) {
        EXPECT_NEAR(p.size, 0.1f, 0.01f);
        EXPECT_NEAR(p.color.a, 0.5f, 0.05f);
        EXPECT_LT(p.velocity.y, 2.0f) << "gravity pulls";
    }
    // Brings the total to 0.55 seconds, just past the lifetime.
    test.Seconds(0.3f);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_TRUE(test.Loop().Service<ParticleWorld>().Playing().empty());
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesTheBurst) {
    system->Play();
    test.Loop().Time().SetTimeScale(0);
    // Frames still run here; only the game clock stands still, so the age stays exactly 0.
    test.Frames(5);
    EXPECT_EQ(system->Particles()[0].age, 0);
}

TEST_F(ParticleSystemTest, LocalParticlesStartAtTheNodesOrigin) {
    system->SetSpace(SimulationSpace::Local);
    system->Play();
    EXPECT_EQ(system->Particles()[0].position, Vec3::Zero());
}

// Local particles live in the node's frame; the world's gravity pulls them
// down in the world however the node is turned.
TEST_F(ParticleSystemTest, LocalParticlesFallDownInTheWorldWhateverWayTheNodeIsTurned) {
    system->SetSpace(SimulationSpace::Local);
    // Without a starting speed, the whole velocity comes from gravity and can be compared between
    // turns.
    system->SetSpeed(0, 0);
    system->SetLifetime(10);
    std::optional<Vec3> unturned;
    for (const Vec3& degrees : {Vec3{0, 0, 0}, Vec3{0, 0, 90}, Vec3{180, 0, 0}, Vec3{30, 45, -60}}) {
        node->SetLocalEulerAngles(degrees);
        // Play adds to particles that still live, and a lifetime of 10 keeps them alive. Without
        // Stop, index 0 could be a particle from the turn before that has fallen for longer.
        system->Stop();
        system->Play();
        test.Seconds(0.5f);
        // Local velocity is in the node's frame, so it is turned back into world directions before
        // comparing. With the node turned 180 degrees about x, a local velocity along +y points
        // down in the world.
        const Vec3 velocity = node->TransformDirection(system->Particles()[0].velocity);
        if (!unturned) {
            unturned = velocity;
            EXPECT_LT(velocity.y, -4.5f) << "half a second of falling";
        }
        const std::string turn =
            "turned " + std::to_string(degrees.x) + ", " + std::to_string(degrees.y) + ", " + std::to_string(degrees.z);
        EXPECT_NEAR(velocity.x, 0, 1e-3f) << turn;
        EXPECT_NEAR(velocity.y, unturned->y, 1e-3f) << turn;
        EXPECT_NEAR(velocity.z, 0, 1e-3f) << turn;
    }
}

TEST_F(ParticleSystemTest, NoMoreThanTheCapLiveAtOnceHoweverManyAreAskedFor) {
    // Outlasts the frames below, so from the second round on Play meets a system that is already
    // full.
    system->SetLifetime(10);
    for (int count : {ParticleSystem::kMaxParticles + 1, 3000, 10 * ParticleSystem::kMaxParticles}) {
        system->SetCount(count);
        system->Play();
        EXPECT_EQ(system->Particles().size(), static_cast<std::size_t>(ParticleSystem::kMaxParticles)) << count;
        test.Frames(1);
    }
    system->Stop();
    system->SetCount(3000);
    system->Play();
    // Played again with no frame in between: the total must stay at the cap, not reach twice that.
    system->Play();
    EXPECT_EQ(system->Particles().size(), static_cast<std::size_t>(ParticleSystem::kMaxParticles))
        << "a second burst fills only the room the first left";
}

TEST_F(ParticleSystemTest, ADestroyedSystemLeavesTheWorld) {
    system->Play();
    test.Loop().Destroy(node);
    // The world is checked after a frame has passed since Destroy.
    test.Frames(1);
    EXPECT_TRUE(test.Loop().Service<ParticleWorld>().Playing().empty());
    EXPECT_EQ(test.Loop().Service<ParticleWorld>().LiveParticleCount(), 0u);
}

}  // namespace
}  // namespace Kestrel::Engine
