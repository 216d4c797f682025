#pragma once

// Where the renderer's camera stands: looking down at the board at an
// angle from the player's side, as close as it can while the whole board
// (any size up to 10 x 10, with its fences and the trucks' first places)
// stays inside the picture, leaving the top of the screen to the level label
// and buttons. The camera shake of the scene moves it from there.

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "frontends/gles/FrameGeometryBuilder.h"
#include "frontends/gles/SceneRenderer.h"

namespace Kestrel::Frontends {

// The part of the picture's height the board is framed in, as shares of
// the height from the bottom (0) to the top (1).
struct PictureBand {
    float bottom = 0.04f;
    float top = 0.8f;
};

class BoardCamera {
public:
    static constexpr float kPitchDegrees = 60;  // below the horizon
    static constexpr float kVerticalFov = 36;
    // Share of the picture's height kept free at the top, and kept around.
    static constexpr float kTopShare = 0.2f;
    static constexpr float kMarginShare = 0.04f;

    // A view framing bounds in a picture of the aspect (width / height),
    // within the band of its height (by default: below the label's band).
    static CameraView Frame(const BoardBounds& bounds, float aspect, const PictureBand& band = DefaultBand());
    static constexpr PictureBand DefaultBand() { return {kMarginShare, 1 - kTopShare}; }
    // The view moved by a shake: a position offset and a turn.
    static CameraView Shaken(const CameraView& view, const Engine::Vec3& offset, const Engine::Quat& turn);
};

}  // namespace Kestrel::Frontends
