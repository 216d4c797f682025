#pragma once

// Random levels a designer could have written: up to 10 x 10 cells, up to 40
// vehicles, holes, fences, plain and ramp exits, random tuning. Every level
// passes the level file validator, so the soak plays only boards the game
// promises to play.

#include <random>
#include <string>

#include "game/board/LevelFile.h"

namespace Kestrel::Soak {

inline constexpr int kMaxSide = 10;
inline constexpr int kMaxVehicles = 40;

LevelFile RandomLevel(std::mt19937& random, const std::string& name);

// The level as a level file (content/levels/*.json), to replay a failure.
std::string LevelFileText(const LevelFile& level);

}  // namespace Kestrel::Soak
