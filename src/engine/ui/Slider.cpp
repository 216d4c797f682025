/*
 * Keeps a slider's value inside its range and mirrors it into the anchors of two optional
 * rectangles; the next layout pass turns those anchors into pixels.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace Kestrel::Engine {

void Slider::Describe(TypeDescription<Slider>& type) {
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("value", &Slider::value);
    type.Field("fillRect", &Slider::fillRect);
    type.Field("handleRect", &Slider::handleRect);
}

void Slider::OnCreated() {
    // Assigned directly, so clamping the initial value raises no onValueChanged.
    value = Clamped(value);
    ShowValue();
}

float Slider::Clamped(float candidate) const {
    if (!(candidate >= minValue)) return minValue;  // not-a-number too
    return std::min(candidate, maxValue);
}

void Slider::SetValue(float newValue) {
    const float clamped = Clamped(newValue);
    if (clamped == value) return;
    value = clamped;
    ShowValue();
    // Raised last, so subscribers find the value and rectangles already updated.
    onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    SetValue(value);
    // SetValue returns early when the value still fits, yet its share may differ: value 1 goes
    // from share 1 in 0..1 to 0.25 in 0..4.
    ShowValue();
}

void Slider::SetRects(RectTransform* fill, RectTransform* handle) {
    fillRect = fill;
    handleRect = handle;
    ShowValue();
}

float Slider::NormalizedValue() const {
    const float range = maxValue - minValue;
    return range > 0 ? (value - minValue) / range : 0;
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = share;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = share;
        handle->anchorMax.x = share;
    }
}

}  // namespace Kestrel::Engine
