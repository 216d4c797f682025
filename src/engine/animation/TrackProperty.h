#pragma once

// The part of a node's transform a clip's track animates.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel::Engine {

// The part of a node's transform a clip's track animates.
enum class TrackProperty {
    LocalPosition,
    LocalRotation,  // Euler angles in degrees
    LocalScale,
};

}  // namespace Kestrel::Engine

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Engine::TrackProperty> {
    static constexpr std::array<std::pair<Kestrel::Engine::TrackProperty, std::string_view>, 3> values{{
        {Kestrel::Engine::TrackProperty::LocalPosition, "LocalPosition"},
        {Kestrel::Engine::TrackProperty::LocalRotation, "LocalRotation"},
        {Kestrel::Engine::TrackProperty::LocalScale, "LocalScale"},
    }};
};
