// Particle bursts simulated by the frame loop on the game clock.

#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/particles/ParticleWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

// Gives each test its own loop and one node at x = 2, whose system emits 50 particles that live
// half a second, shrink from 0.2 to nothing and fade from white to clear. Both pointers are
// borrowed from the scene.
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
    SceneNode* node = nullptr;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, ABurstFliesFallsFadesAndEndsWithItsLifetime) {
    system->Play();
    ASSERT_EQ(system->Particles().size(), 50u);
    EXPECT_EQ(system->Particles()[0].position, (Vec3{2, 0, 0})) << "world space starts at the node";
    // Half the lifetime has passed, so size has gone from 0.2 to 0.1 and alpha from 1 to 0.5.
    test.Seconds(0.25f);
    for (const Particle& p : system->Particles()) {
        EXPECT_NEAR(p.size, 0.1f, 0.01f);
        EXPECT_NEAR(p.color.a, 0.5f, 0.05f);
        EXPECT_LT(p.velocity.y, 2.0f) << "gravity pulls";
    }
    // The total is now 0.55 seconds, past the lifetime of 0.5.
    test.Seconds(0.3f);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_TRUE(test.Loop().Service<ParticleWorld>().Playing().empty());
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesTheBurst) {
    system->Play();
    // Age counts scaled game time, so five frames add nothing to it.
    test.Loop().Time().SetTimeScale(0);
    test.Frames(5);
    EXPECT_EQ(system->Particles()[0].age, 0);
}

TEST_F(ParticleSystemTest, LocalParticlesStartAtTheNodesOrigin) {
    system->SetSpace(SimulationSpace::Local);
    system->Play();
    // The node still stands at x = 2, but local positions are relative to it.
    EXPECT_EQ(system->Particles()[0].position, Vec3::Zero());
}

TEST_F(ParticleSystemTest, ADestroyedSystemLeavesTheWorld) {
    system->Play();
    test.Loop().Destroy(node);
    // The burst had most of its life left, so the zeros below come from the destruction and not
    // from particles running out.
    test.Frames(1);
    EXPECT_TRUE(test.Loop().Service<ParticleWorld>().Playing().empty());
    EXPECT_EQ(test.Loop().Service<ParticleWorld>().LiveParticleCount(), 0u);
}

}  // namespace
}  // namespace Kestrel::Engine
