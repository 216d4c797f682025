#pragma once

// The root of an interface drawn over the screen.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaleRule.h"

namespace Kestrel::Engine {

// A screen-space canvas. Its own rectangle is the whole screen, measured in
// canvas units: the screen's pixels divided by the scale factor, which the
// scale rule takes from the reference resolution (a portrait 1080 x 1920 by
// default). Rectangles below it are laid out inside that rectangle. Canvases
// draw in sortingOrder (higher on top), equal orders in the order they were
// enabled. While active and enabled it is known to the loop's UiSystem.
class Canvas : public Component {
public:
    static void Describe(TypeDescription<Canvas>& type);

    Vec2 referenceResolution{1080, 1920};
    CanvasScaleRule scaleRule = CanvasScaleRule::MatchWidth;
    int sortingOrder = 0;

    // Pixels per canvas unit on a screen of this size; 1 when the reference
    // or the screen has no extent.
    float ScaleFactor(int screenWidth, int screenHeight) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Kestrel::Engine
