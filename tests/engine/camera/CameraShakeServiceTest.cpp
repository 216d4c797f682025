// Camera shakes: smooth, fading, deterministic, and undone when over.

#include "engine/camera/CameraShakeService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/camera/CameraShaker.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

// Sideways and vertical movement with a turn about y. The z influence is 0, so the position does
// not shake in depth. Kind and fade times stay at their defaults.
ShakeParameters Parameters() {
    ShakeParameters parameters;
    parameters.positionInfluence = {0.2f, 0.2f, 0};
    parameters.rotationInfluence = {0, 3, 0};
    return parameters;
}

// Builds a new loop, scene and service on each call, so two runs can differ only through the seed.
// Returns the camera's position after each of 40 frames; the resting position is not the origin,
// so a shake that replaced it instead of adding to it would show.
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
    // Compared exactly, float by float: the same seed must repeat the path, not merely resemble
    // it.
    EXPECT_EQ(Shake(1), first);
    EXPECT_NE(Shake(2), first);
}

TEST(CameraShakeServiceTest, TheCameraMovesSmoothlyAndComesBackWhenTheShakeHasFaded) {
    const auto path = Shake(1);
    float largest = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        largest = std::max(largest, Vec3::Distance(path[i], {0, 8, -4}));
        // Limits the step between neighbouring frames, which jitter drawn afresh for each frame
        // could exceed.
        EXPECT_LT(Vec3::Distance(path[i], path[i - 1]), 0.1f) << "frame " << i;
    }
    // Without a lower bound, a camera that never moved would pass the other checks.
    EXPECT_GT(largest, 0.01f);
    // Exact equality: the offset has to be taken off again completely, so that shakes leave no
    // drift behind.
    EXPECT_EQ(path.back(), (Vec3{0, 8, -4})) << "0.55 s of fades are over after 40 frames";
}

TEST(CameraShakeServiceTest, ASustainedShakeHoldsUntilToldToFadeOut) {
    Testing::TestLoop test;
    test.Scene().CreateNode("Camera")->AddComponent<CameraShaker>();
    auto& service = test.Loop().Service<CameraShakeService>();
    ShakeParameters parameters = Parameters();
    parameters.kind = ShakeKind::Sustained;
    ShakeInstance& shake = service.ShakeAll(parameters, 3);
    test.Seconds(2);
    // After 2 s the fade-in is over, and a sustained shake stays at full strength instead of going
    // on to fade.
    EXPECT_EQ(shake.Envelope(), 1);
    shake.StartFadeOut();
    test.Seconds(0.5f);
    // Once faded out, the shake is dropped by the service, so the reference to it is not used from
    // here on.
    EXPECT_EQ(service.RunningCount(), 0u);
}

// The camera of a scene dies with it: a shake in the next scene moves the
// next scene's camera and touches nothing of the last one.
TEST(CameraShakeServiceTest, AfterASceneChangeAShakeMovesOnlyTheNewScenesCamera) {
    Testing::TestLoop test;
    for (const auto& [name, height] : {std::pair{"Tutorial", 8.0f}, std::pair{"Level 1", 12.0f}})
        test.Loop().Scenes().Add(name, [height](Scene& scene) {
            // Runs when the scene is loaded, after the loop around it has ended, which is why
            // height is captured by value.
            SceneNode* camera = scene.CreateNode("Camera");
            camera->SetLocalPosition({0, height, -4});
            camera->AddComponent<CameraShaker>();
            return true;
        });
    // Fetched once and used across both scenes: the service belongs to the loop, not to a scene.
    auto& service = test.Loop().Service<CameraShakeService>();
    ASSERT_TRUE(test.Loop().LoadSceneNow("Tutorial"));
    test.Frames(1);
    service.ShakeAll(Parameters(), 1);
    // Long enough for the first shake to fade out, so the movement measured later comes from the
    // second one alone.
    test.Frames(40);
    // Unlike LoadSceneNow, this only asks for the change; the new scene is active after the next
    // frame.
    test.Loop().LoadScene("Level 1");
    test.Frames(1);
    ASSERT_EQ(test.Loop().ActiveSceneName(), "Level 1");
    ASSERT_EQ(service.Shakers().size(), 1u) << "the tutorial's camera is gone";
    SceneNode* camera = test.Scene().Find("Camera");
    ASSERT_NE(camera, nullptr);
    // Compares addresses: the one shaker left must sit on the new scene's camera.
    EXPECT_EQ(&service.Shakers()[0]->GetNode(), camera);

    service.ShakeAll(Parameters(), 1);
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        test.Frames(1);
        // Measured from the new camera's height of 12, not the tutorial's 8. The largest distance
        // is kept because the shake may pass through the resting position on a given frame.
        largest = std::max(largest, Vec3::Distance(camera->GetLocalPosition(), {0, 12, -4}));
    }
    EXPECT_GT(largest, 0.01f);
}

}  // namespace
}  // namespace Kestrel::Engine
