// The frame view tells the scene camera's shake: the offset of its node from the rest pose.

#include <gtest/gtest.h>

#include "engine/camera/CameraShaker.h"
#include "game/app/FrameViewBuilder.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Quat;
using Engine::Vec3;

TEST(CameraShakeReadingTest, TellsHowFarTheCameraIsFromItsRestPose) {
    Testing::TestLoop test;
    EXPECT_EQ(FrameViewBuilder::ReadShake(test.Scene()).position, Vec3::Zero()) << "no camera, no shake";

    Engine::SceneNode* rig = test.Scene().CreateNode("Rig");
    rig->SetLocalRotation(Quat::Euler(0, 90, 0));
    Engine::SceneNode* camera = rig->CreateChild("Camera");
    camera->SetLocalPosition({0, 8, -4});
    camera->SetLocalRotation(Quat::Euler(60, 0, 0));
    camera->AddComponent<Engine::CameraShaker>();
    EXPECT_NEAR(FrameViewBuilder::ReadShake(test.Scene()).position.Length(), 0, 1e-5f) << "at rest";

    camera->SetLocalPosition({0, 8, -3.9f});  // 0.1 forward in the rig, which faces the world's right
    camera->SetLocalRotation(Quat::Euler(60, 0, 0) * Quat::Euler(0, 0, 2));
    const FrameView::Shake shake = FrameViewBuilder::ReadShake(test.Scene());
    EXPECT_NEAR(shake.position.x, 0.1f, 1e-4f);
    EXPECT_NEAR(shake.position.z, 0, 1e-4f);
    EXPECT_NEAR(Quat::Angle(shake.turn, Quat::Identity()), 2, 0.01f);
}

}  // namespace
}  // namespace Kestrel
