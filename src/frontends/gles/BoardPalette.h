#pragma once

// The colours the renderer paints fences and trucks with (the window's and the
// page's); exits and vehicles come in the paint the frame view gives them, the
// ground's and the sky's are the theme's.

#include "engine/math/Rgba.h"

namespace Kestrel::Frontends::BoardPalette {

constexpr Engine::Rgba kFence{0.96f, 0.72f, 0.20f, 1};
constexpr Engine::Rgba kFencePost{0.30f, 0.30f, 0.32f, 1};
constexpr Engine::Rgba kTruckCab{0.25f, 0.29f, 0.34f, 1};
constexpr Engine::Rgba kTyre{0.12f, 0.12f, 0.13f, 1};

}  // namespace Kestrel::Frontends::BoardPalette
