#pragma once

// A coloured picture filling its node's rectangle on a canvas.

#include <string>

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "engine/ui/FillMethod.h"

namespace Kestrel::Engine {

// Draws the sprite named `sprite` (a front-end maps names to pictures; an
// empty name is a plain rectangle) tinted with `color`. A fill amount below 1
// shows only that share of it, cut as fillMethod says.
class Image : public Component {
public:
    static void Describe(TypeDescription<Image>& type);

    Rgba color = Rgba::White();
    std::string sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;

    // Clamped to 0..1 (not-a-number counts as 0).
    void SetFillAmount(float amount);
};

}  // namespace Kestrel::Engine
