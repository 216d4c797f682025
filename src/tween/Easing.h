#pragma once

// The easing functions of the tween library.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"


namespace Kestrel::Tween {

// The standard easing set. Unset stands for the library's default easing
// (OutQuad), so a field left at its zero value still animates smoothly.
enum class Easing {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Easing kDefaultEasing = Easing::OutQuad;

// Eased progress for t in [0, 1]: exactly 0 at and before 0 and exactly 1 at
// and after 1. Elastic and back easings leave [0, 1] in between.
float Ease(Easing easing, float t);

}  // namespace Kestrel::Tween

// Scene data names the easings as the enumeration does.
template <>
struct Kestrel::Engine::EnumNames<Kestrel::Tween::Easing> {
    static constexpr std::array<std::pair<Kestrel::Tween::Easing, std::string_view>, 32> values{{
        {Kestrel::Tween::Easing::Unset, "Unset"},
        {Kestrel::Tween::Easing::Linear, "Linear"},
        {Kestrel::Tween::Easing::InSine, "InSine"},
        {Kestrel::Tween::Easing::OutSine, "OutSine"},
        {Kestrel::Tween::Easing::InOutSine, "InOutSine"},
        {Kestrel::Tween::Easing::InQuad, "InQuad"},
        {Kestrel::Tween::Easing::OutQuad, "OutQuad"},
        {Kestrel::Tween::Easing::InOutQuad, "InOutQuad"},
        {Kestrel::Tween::Easing::InCubic, "InCubic"},
        {Kestrel::Tween::Easing::OutCubic, "OutCubic"},
        {Kestrel::Tween::Easing::InOutCubic, "InOutCubic"},
        {Kestrel::Tween::Easing::InQuart, "InQuart"},
        {Kestrel::Tween::Easing::OutQuart, "OutQuart"},
        {Kestrel::Tween::Easing::InOutQuart, "InOutQuart"},
        {Kestrel::Tween::Easing::InQuint, "InQuint"},
        {Kestrel::Tween::Easing::OutQuint, "OutQuint"},
        {Kestrel::Tween::Easing::InOutQuint, "InOutQuint"},
        {Kestrel::Tween::Easing::InExpo, "InExpo"},
        {Kestrel::Tween::Easing::OutExpo, "OutExpo"},
        {Kestrel::Tween::Easing::InOutExpo, "InOutExpo"},
        {Kestrel::Tween::Easing::InCirc, "InCirc"},
        {Kestrel::Tween::Easing::OutCirc, "OutCirc"},
        {Kestrel::Tween::Easing::InOutCirc, "InOutCirc"},
        {Kestrel::Tween::Easing::InElastic, "InElastic"},
        {Kestrel::Tween::Easing::OutElastic, "OutElastic"},
        {Kestrel::Tween::Easing::InOutElastic, "InOutElastic"},
        {Kestrel::Tween::Easing::InBack, "InBack"},
        {Kestrel::Tween::Easing::OutBack, "OutBack"},
        {Kestrel::Tween::Easing::InOutBack, "InOutBack"},
        {Kestrel::Tween::Easing::InBounce, "InBounce"},
        {Kestrel::Tween::Easing::OutBounce, "OutBounce"},
        {Kestrel::Tween::Easing::InOutBounce, "InOutBounce"},
    }};
};
