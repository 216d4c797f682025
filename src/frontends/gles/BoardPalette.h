#pragma once

// The colours the renderer paints the board with (the window's and the page's);
// exits, trucks and vehicles come in the paint the frame view gives them.

#include "engine/math/Rgba.h"

namespace Kestrel::Frontends::BoardPalette {

// Two greys of the ground tiles in a checkerboard, so cells can be counted.
// Mid-tone, so white and black vehicles both stand out on them.
constexpr Engine::Rgba kGroundLight{0.70f, 0.74f, 0.73f, 1};
constexpr Engine::Rgba kGroundDark{0.64f, 0.68f, 0.68f, 1};
// The kerb under the board's ground.
constexpr Engine::Rgba kKerb{0.30f, 0.34f, 0.38f, 1};
// The floor the board stands on, in the sky's blue.
constexpr Engine::Rgba kFloor{0.42f, 0.62f, 0.70f, 1};
constexpr Engine::Rgba kFence{0.96f, 0.72f, 0.20f, 1};
constexpr Engine::Rgba kFencePost{0.30f, 0.30f, 0.32f, 1};
constexpr Engine::Rgba kTruckCab{0.25f, 0.29f, 0.34f, 1};
constexpr Engine::Rgba kTyre{0.12f, 0.12f, 0.13f, 1};

}  // namespace Kestrel::Frontends::BoardPalette
