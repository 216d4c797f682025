#pragma once

// How a looping tween begins its next cycle.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel::Tween {

// How a looping tween begins its next cycle.
enum class LoopMode {
    Restart,      // jumps back to the start value
    Yoyo,         // plays backwards, then forwards again
    Incremental,  // starts where the last cycle ended and moves as far again
};

}  // namespace Kestrel::Tween

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Tween::LoopMode> {
    static constexpr std::array<std::pair<Kestrel::Tween::LoopMode, std::string_view>, 3> values{{
        {Kestrel::Tween::LoopMode::Restart, "Restart"},
        {Kestrel::Tween::LoopMode::Yoyo, "Yoyo"},
        {Kestrel::Tween::LoopMode::Incremental, "Incremental"},
    }};
};
