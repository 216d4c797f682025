#pragma once

// What one camera shake looks like. Strength scales the offsets (world units
// for position, degrees for rotation, before the influences); roughness is
// how many noise cycles a second; the fades are in seconds.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Engine {

// OneShot: fades in, then straight out. Sustained: fades in and holds until
// told to fade out.
enum class ShakeKind { OneShot, Sustained };

struct ShakeParameters {
    ShakeKind kind = ShakeKind::OneShot;
    float strength = 1;
    float roughness = 5;
    float fadeIn = 0.1f;
    float fadeOut = 0.45f;
    Vec3 positionInfluence = Vec3::Zero();
    Vec3 rotationInfluence = Vec3::Up();
};

}  // namespace Kestrel::Engine

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Engine::ShakeKind> {
    static constexpr std::array<std::pair<ShakeKind, std::string_view>, 2> values{{
        {ShakeKind::OneShot, "OneShot"},
        {ShakeKind::Sustained, "Sustained"},
    }};
};
