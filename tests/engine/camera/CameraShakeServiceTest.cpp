// Camera shakes: smooth, fading, deterministic, and undone when over.

#include "engine/camera/CameraShakeService.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/CameraShaker.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

// Shakes the position along x and y and the rotation about y. The other settings, fades included,
// keep their defaults.
ShakeParameters Parameters() {
    ShakeParameters parameters;
    parameters.positionInfluence = {0.2f, 0.2f, 0};
    parameters.rotationInfluence = {0, 3, 0};
    return parameters;
}

// Builds a new loop and scene for every run, so two runs differ in nothing but the seed. Returns
// the camera's position after each of 40 frames.
std::vector<Vec3> Shake(int seed) {
    Testing::TestLoop test;
    SceneNode* camera = test.Scene().CreateNode("Camera");
    camera->SetLocalPosition({0, 8, -4});
    camera->AddComponent<CameraShaker>();
    test.Loop().Service<CameraShakeService>().ShakeAll(Parameters(), seed);
    std::vector<Vec3> path;
    for (int i = 0; i < 40; ++i) {
        test.Frames(1);
        path.push_back(camera->GetLocalPosition());
    }
    return path;
}

TEST(CameraShakeServiceTest, TheSameSeedShakesTheSameWayAndADifferentOneDoesNot) {
    const auto first = Shake(1);
    EXPECT_EQ(Shake(1), first);
    EXPECT_NE(Shake(2), first);
}

TEST(CameraShakeServiceTest, TheCameraMovesSmoothlyAndComesBackWhenTheShakeHasFaded) {
    const auto path = Shake(1);
    float largest = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        largest = std::max(largest, Vec3::Distance(path[i], {0, 8, -4}));
        // Bounds the step from one frame to the next, which a shake that jumped to unrelated
        // random offsets could exceed.
        EXPECT_LT(Vec3::Distance(path[i], path[i - 1]), 0.1f) << "frame " << i;
    }
    EXPECT_GT(largest, 0.01f);
    // Exact equality: the camera must return to its place without leftover drift.
    EXPECT_EQ(path.back(), (Vec3{0, 8, -4})) << "0.55 s of fades are over after 40 frames";
}

TEST(CameraShakeServiceTest, ASustainedShakeHoldsUntilToldToFadeOut) {
    Testing::TestLoop test;
    test.Scene().CreateNode("Camera")->AddComponent<CameraShaker>();
    auto& service = test.Loop().Service<CameraShakeService>();
    ShakeParameters parameters = Parameters();
    parameters.kind = ShakeKind::Sustained;
    // The reference is used only while the shake runs; once it has faded, the service is asked for
    // its count instead.
    ShakeInstance& shake = service.ShakeAll(parameters, 3);
    test.Seconds(2);
    // Two seconds are well beyond the default fades, so full strength here means the shake waits
    // for StartFadeOut.
    EXPECT_EQ(shake.Envelope(), 1);
    shake.StartFadeOut();
    test.Seconds(0.5f);
    EXPECT_EQ(service.RunningCount(), 0u);
}

}  // namespace
}  // namespace Kestrel::Engine
