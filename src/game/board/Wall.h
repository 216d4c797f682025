#pragma once

// Wall: a side of a tile, as a bit flag of the tile's wall mask.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel {

// A side of a tile (tile unrotated), used as a bit flag in a tile's wall
// mask. Each bit equals the MoveDirection of a move that enters the tile
// through that side (see MoveDirection.h).
enum class Wall : int {
    None = 0,
    Right = 1,  // +x
    Down = 2,   // -z
    Left = 4,   // -x
    Up = 8,     // +z
};

}  // namespace Kestrel

// Names in scene data and level files.
template <>
struct Kestrel::Engine::EnumNames<Kestrel::Wall> {
    static constexpr std::array<std::pair<Kestrel::Wall, std::string_view>, 5> values{{
        {Kestrel::Wall::None, "None"},
        {Kestrel::Wall::Right, "Right"},
        {Kestrel::Wall::Down, "Down"},
        {Kestrel::Wall::Left, "Left"},
        {Kestrel::Wall::Up, "Up"},
    }};
};
