#pragma once

// How a canvas turns its reference resolution into pixels on a given screen.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel::Engine {

enum class CanvasScaleRule {
    MatchWidth,   // the reference width fills the screen's width; heights follow
    MatchHeight,  // the reference height fills the screen's height; widths follow
};

}  // namespace Kestrel::Engine

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Engine::CanvasScaleRule> {
    static constexpr std::array<std::pair<Kestrel::Engine::CanvasScaleRule, std::string_view>, 2> values{{
        {Kestrel::Engine::CanvasScaleRule::MatchWidth, "MatchWidth"},
        {Kestrel::Engine::CanvasScaleRule::MatchHeight, "MatchHeight"},
    }};
};
