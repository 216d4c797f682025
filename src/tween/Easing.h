#pragma once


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

inline constexpr Easing DefaultEasing = Easing::OutQuad;

// Eased progress for t in [0, 1]: exactly 0 at and before 0 and exactly 1 at
// and after 1. Elastic and back easings leave [0, 1] in between.
float Ease(Easing easing, float t);

}  // namespace Kestrel::Tween
