#pragma once

// Where the desktop window's camera stands: looking down at the board at an
// angle from the player's side, as close as it can while the whole board
// (any size up to 10 x 10, with its fences and the trucks' first places)
// stays inside the picture, leaving the top of the screen to the level label
// and buttons. The camera shake of the scene moves it from there.

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "frontends/desktop/SceneGeometryReader.h"
#include "frontends/desktop/SceneRenderer.h"

namespace Kestrel::Frontends {

class BoardCamera {
public:
    static constexpr float kPitchDegrees = 60;  // below the horizon
    static constexpr float kVerticalFov = 36;
    // Share of the picture's height kept free at the top, and kept around.
    static constexpr float kTopShare = 0.16f;
    static constexpr float kMarginShare = 0.04f;

    // A view framing bounds in a picture of the aspect (width / height).
    static CameraView Frame(const BoardBounds& bounds, float aspect);
    // The view moved by a shake: a position offset and a turn.
    static CameraView Shaken(const CameraView& view, const Engine::Vec3& offset, const Engine::Quat& turn);
};

}  // namespace Kestrel::Frontends
