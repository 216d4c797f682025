// The desktop camera frames every board up to 10 x 10, in portrait and landscape windows.

#include "frontends/gles/BoardCamera.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frontends/gles/Mat4.h"

namespace Kestrel::Frontends {
namespace {

using Engine::Vec3;

struct Frame {
    float left = 1, right = -1, bottom = 1, top = -1;
};

// Where the bounds' corners land, in device coordinates.
Frame Project(const BoardBounds& bounds, const CameraView& view, float aspect) {
    // The view stands on the right of the product, so a corner goes into camera space first and is
    // projected second.
    const Mat4 viewProjection = Mat4::Perspective(view.verticalFov, aspect, view.nearPlane, view.farPlane) *
                                Mat4::View(view.eye, view.forward, view.up);
    Frame frame;
    // The three bits of corner pick max or min for x, y and z: corner 5 (binary 101) takes max x,
    // min y and max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p = viewProjection.TransformPoint({(corner & 1) ? bounds.max.x : bounds.min.x,
                                                      (corner & 2) ? bounds.max.y : bounds.min.y,
                                                      (corner & 4) ? bounds.max.z : bounds.min.z});
        frame.left = std::min(frame.left, p.x);
        frame.right = std::max(frame.right, p.x);
        frame.bottom = std::min(frame.bottom, p.y);
        frame.top = std::max(frame.top, p.y);
    }
    return frame;
}

TEST(BoardCameraTest, FramesEveryBoardUpToTenByTenBelowTheLabelInPortraitAndLandscape) {
    for (float aspect : {540.0f / 960, 960.0f / 540, 1.0f})
        for (int rows = 1; rows <= 10; ++rows)
            for (int columns = 1; columns <= 10; ++columns) {
                // A cell is one unit wide, columns run along x and rows along z: 3 rows by 5
                // columns span (0, -0.36, 0) to (5, 0.34, 3).
                BoardBounds bounds;
                bounds.Add({0, -0.36f, 0});
                bounds.Add({static_cast<float>(columns), 0.34f, static_cast<float>(rows)});
                const CameraView view = BoardCamera::Frame(bounds, aspect);
                const Frame frame = Project(bounds, view, aspect);
                SCOPED_TRACE(testing::Message() << rows << " x " << columns << " at aspect " << aspect);
                EXPECT_GE(frame.left, -1.0f);
                EXPECT_LE(frame.right, 1.0f);
                EXPECT_GE(frame.bottom, -1.0f);
                // Device coordinates run from -1 to 1, so a share of the picture counts twice: a
                // share of 0.1 would put the limit at 0.8, plus 0.01 of slack.
                EXPECT_LE(frame.top, 1 - 2 * BoardCamera::kTopShare + 0.01f) << "the label's band stays free";
                // As close as it may be: the board fills the width or the height it is given.
                const bool fillsWidth = frame.right - frame.left > 2 - 4 * BoardCamera::kMarginShare - 0.05f;
                // The height gives up the label's band and one margin, the width two margins. One
                // filled side is enough, because the window's shape decides which runs out first.
                const bool fillsHeight =
                    frame.top - frame.bottom > 2 - 2 * BoardCamera::kTopShare - 2 * BoardCamera::kMarginShare - 0.05f;
                EXPECT_TRUE(fillsWidth || fillsHeight);
                // Centred across.
                EXPECT_NEAR(frame.left + frame.right, 0, 0.02f);
            }
}

TEST(BoardCameraTest, AShakeMovesAndTurnsTheView) {
    BoardBounds bounds;
    bounds.Add({0, 0, 0});
    bounds.Add({4, 0.3f, 4});
    const CameraView view = BoardCamera::Frame(bounds, 0.5625f);
    const CameraView shaken = BoardCamera::Shaken(view, {0.1f, 0, 0}, Engine::Quat::Euler(0, 2, 0));
    EXPECT_NEAR(shaken.eye.x, view.eye.x + 0.1f, 1e-5f);
    // A turn of two degrees moves the tip of a unit vector by at most about 0.035, and by less
    // near the turning axis, so the limit is lower.
    EXPECT_GT(Vec3::Distance(shaken.forward, view.forward), 0.01f);
    EXPECT_NEAR(shaken.forward.Length(), 1, 1e-4f);
    const CameraView still = BoardCamera::Shaken(view, Vec3::Zero(), Engine::Quat::Identity());
    EXPECT_NEAR(Vec3::Distance(still.forward, view.forward), 0, 1e-5f);
}

}  // namespace
}  // namespace Kestrel::Frontends
