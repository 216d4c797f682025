#pragma once

// The colours the web front-end draws the board in: each vehicle colour as a
// player would name it, and the board's own greys and wood.

#include "engine/math/Rgba.h"
#include "game/board/ColorType.h"

namespace Kestrel::Frontends::BoardPalette {

inline Engine::Rgba Vehicle(ColorType color) {
    switch (color) {
        case ColorType::Red: return {0.898f, 0.224f, 0.208f, 1};     // #E53935
        case ColorType::Green: return {0.263f, 0.627f, 0.278f, 1};   // #43A047
        case ColorType::Blue: return {0.118f, 0.533f, 0.898f, 1};    // #1E88E5
        case ColorType::Yellow: return {0.992f, 0.847f, 0.208f, 1};  // #FDD835
        case ColorType::Black: return {0.129f, 0.129f, 0.129f, 1};   // #212121
        case ColorType::White: return {0.980f, 0.980f, 0.980f, 1};   // #FAFAFA
        case ColorType::Pink: return {0.925f, 0.251f, 0.478f, 1};    // #EC407A
    }
    return {1, 0, 1, 1};
}

// Light enough that the interface's dark round buttons stand out.
inline constexpr Engine::Rgba kBackground{0.271f, 0.353f, 0.392f, 1};  // #455A64
inline constexpr Engine::Rgba kGround{0.812f, 0.847f, 0.863f, 1};      // #CFD8DC
inline constexpr Engine::Rgba kGroundAlternate{0.733f, 0.776f, 0.796f, 1};
inline constexpr Engine::Rgba kFence{0.553f, 0.431f, 0.388f, 1};  // #8D6E63
inline constexpr Engine::Rgba kShadow{0, 0, 0, 0.30f};
inline constexpr Engine::Rgba kEmptyPlace{1, 1, 1, 0.18f};
inline constexpr Engine::Rgba kText{1, 1, 1, 1};

}  // namespace Kestrel::Frontends::BoardPalette
