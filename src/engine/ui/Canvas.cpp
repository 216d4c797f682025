/*
 * Works out a canvas's pixels per unit and enrols it with the loop's UiSystem while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/ui/UiSystem.h"

namespace Kestrel::Engine {

void Canvas::Describe(TypeDescription<Canvas>& type) {
    type.Field("referenceResolution", &Canvas::referenceResolution);
    type.Field("scaleRule", &Canvas::scaleRule);
    type.Field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
    const bool byWidth = scaleRule == CanvasScaleRule::MatchWidth;
    const float reference = byWidth ? referenceResolution.x : referenceResolution.y;
    const float screen = static_cast<float>(byWidth ? screenWidth : screenHeight);
    // Written as negated comparisons so not-a-number falls back to 1 as well. Otherwise a 540
    // pixel width against 1080 gives 0.5.
    if (!(reference > 0) || !(screen > 0)) return 1;
    return screen / reference;
}

void Canvas::OnEnabled() { UiSystem::Of(Loop()).Add(*this); }

void Canvas::OnDisabled() { UiSystem::Of(Loop()).Remove(*this); }

}  // namespace Kestrel::Engine
