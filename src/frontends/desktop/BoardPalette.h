#pragma once

// The colours the desktop window paints the board with. Vehicle and exit
// colours are the game's own, so a red exit reads as the red vehicles' way out.

#include "engine/math/Rgba.h"
#include "game/board/ColorType.h"

namespace Kestrel::Frontends::BoardPalette {

// Two greys of the ground tiles in a checkerboard, so cells can be counted.
constexpr Engine::Rgba kGroundLight{0.86f, 0.87f, 0.84f, 1};
constexpr Engine::Rgba kGroundDark{0.78f, 0.80f, 0.77f, 1};
// The kerb under the board's ground.
constexpr Engine::Rgba kKerb{0.42f, 0.46f, 0.50f, 1};
constexpr Engine::Rgba kFence{0.96f, 0.72f, 0.20f, 1};
constexpr Engine::Rgba kFencePost{0.30f, 0.30f, 0.32f, 1};
constexpr Engine::Rgba kTruckCab{0.25f, 0.29f, 0.34f, 1};
constexpr Engine::Rgba kTyre{0.12f, 0.12f, 0.13f, 1};

// Okabe-Ito based, so the seven stay apart for colour-blind players.
constexpr Engine::Rgba Paint(ColorType color) {
    switch (color) {
        case ColorType::Red: return {0.835f, 0.369f, 0.0f, 1};
        case ColorType::Green: return {0.0f, 0.620f, 0.451f, 1};
        case ColorType::Blue: return {0.0f, 0.447f, 0.698f, 1};
        case ColorType::Yellow: return {0.941f, 0.894f, 0.259f, 1};
        case ColorType::Black: return {0.12f, 0.12f, 0.12f, 1};
        case ColorType::White: return {0.93f, 0.93f, 0.93f, 1};
        case ColorType::Pink: return {0.800f, 0.475f, 0.655f, 1};
    }
    return {0.5f, 0.5f, 0.5f, 1};
}

}  // namespace Kestrel::Frontends::BoardPalette
