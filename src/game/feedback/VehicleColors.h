#pragma once

// The paint of each vehicle colour. Based on the Okabe-Ito palette, so the
// seven stay apart for players with any kind of colour blindness: red is
// vermilion, green bluish green, pink reddish purple, and black and white
// are kept off the extremes so that shading still shows on them.

#include "engine/math/Rgba.h"
#include "game/board/ColorType.h"

namespace Kestrel {

constexpr Engine::Rgba VehicleColor(ColorType color) {
    switch (color) {
        case ColorType::Red: return {0.835f, 0.369f, 0.0f, 1};
        case ColorType::Green: return {0.0f, 0.620f, 0.451f, 1};
        case ColorType::Blue: return {0.0f, 0.447f, 0.698f, 1};
        case ColorType::Yellow: return {0.941f, 0.894f, 0.259f, 1};
        case ColorType::Black: return {0.12f, 0.12f, 0.12f, 1};
        case ColorType::White: return {0.93f, 0.93f, 0.93f, 1};
        case ColorType::Pink: return {0.800f, 0.475f, 0.655f, 1};
    }
    return Engine::Rgba::Gray();
}

}  // namespace Kestrel
