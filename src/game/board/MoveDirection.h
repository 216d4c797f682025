#pragma once

// MoveDirection: the four swipe directions, as bit flags, and the opposite-direction rule.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel {

// A swipe direction, used as a bit flag. The values line up with Wall: a
// wall bit equals the direction of a move that enters the tile through that
// side, so wall masks and directions are compared bit for bit.
enum class MoveDirection : int {
    None = 0,
    Left = 1,
    Up = 2,
    Right = 4,
    Down = 8,
};

// The largest defined MoveDirection value.
inline constexpr int MaxEnumValue = static_cast<int>(MoveDirection::Down);

// Left <-> Right and Up <-> Down: two bit positions apart.
constexpr MoveDirection OppositeDirection(MoveDirection direction) {
    const int value = static_cast<int>(direction);
    return static_cast<MoveDirection>(value * 4 <= MaxEnumValue ? value * 4 : value / 4);
}

// True when mask holds every bit of direction (None is in every mask).
constexpr bool HasAllBits(int mask, MoveDirection direction) {
    const int bits = static_cast<int>(direction);
    return (mask & bits) == bits;
}

}  // namespace Kestrel

// Names in scene data and level files.
template <>
struct Kestrel::Engine::EnumNames<Kestrel::MoveDirection> {
    static constexpr std::array<std::pair<Kestrel::MoveDirection, std::string_view>, 5> values{{
        {Kestrel::MoveDirection::None, "None"},
        {Kestrel::MoveDirection::Left, "Left"},
        {Kestrel::MoveDirection::Up, "Up"},
        {Kestrel::MoveDirection::Right, "Right"},
        {Kestrel::MoveDirection::Down, "Down"},
    }};
};
