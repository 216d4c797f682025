#pragma once

// The colour of a vehicle and of the exit that takes it.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel {

// Colour of a vehicle and of the exit that takes it.
enum class ColorType : int {
    Red = 0,
    Green = 1,
    Blue = 2,
    Yellow = 3,
    Black = 4,
    White = 5,
    Pink = 6,
};

}  // namespace Kestrel

// Names in scene data and level files.
template <>
struct Kestrel::Engine::EnumNames<Kestrel::ColorType> {
    static constexpr std::array<std::pair<Kestrel::ColorType, std::string_view>, 7> values{{
        {Kestrel::ColorType::Red, "Red"},
        {Kestrel::ColorType::Green, "Green"},
        {Kestrel::ColorType::Blue, "Blue"},
        {Kestrel::ColorType::Yellow, "Yellow"},
        {Kestrel::ColorType::Black, "Black"},
        {Kestrel::ColorType::White, "White"},
        {Kestrel::ColorType::Pink, "Pink"},
    }};
};
