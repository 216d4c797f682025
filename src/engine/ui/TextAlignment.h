/*
 * Lists the nine label placements and pairs each with its name as text.
 */
#pragma once

// Where a text label places its lines inside its rectangle.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel::Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

}  // namespace Kestrel::Engine

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Engine::TextAlignment> {
    using A = Kestrel::Engine::TextAlignment;
    // The size is spelled out: a new alignment needs both a larger count and its own pair, since a
    // count left too large adds an entry with an empty name.
    static constexpr std::array<std::pair<A, std::string_view>, 9> values{{
        {A::TopLeft, "TopLeft"},
        {A::Top, "Top"},
        {A::TopRight, "TopRight"},
        {A::Left, "Left"},
        {A::Center, "Center"},
        {A::Right, "Right"},
        {A::BottomLeft, "BottomLeft"},
        {A::Bottom, "Bottom"},
        {A::BottomRight, "BottomRight"},
    }};
};
