#pragma once

// How an image shows a fill amount below 1.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel::Engine {

enum class FillMethod {
    Horizontal,  // the left part of the width
    Vertical,    // the bottom part of the height
    Radial,      // a pie slice from twelve o'clock, clockwise
};

}  // namespace Kestrel::Engine

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Engine::FillMethod> {
    static constexpr std::array<std::pair<Kestrel::Engine::FillMethod, std::string_view>, 3> values{{
        {Kestrel::Engine::FillMethod::Horizontal, "Horizontal"},
        {Kestrel::Engine::FillMethod::Vertical, "Vertical"},
        {Kestrel::Engine::FillMethod::Radial, "Radial"},
    }};
};
