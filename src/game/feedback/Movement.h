#pragma once

// Which way a vehicle's wheels turn: forwards or backwards.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel {

enum class Movement { Forward = 1, Backward = -1 };

}  // namespace Kestrel

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Movement> {
    static constexpr std::array<std::pair<Movement, std::string_view>, 2> values{{
        {Movement::Forward, "Forward"},
        {Movement::Backward, "Backward"},
    }};
};
