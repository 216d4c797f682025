#pragma once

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
