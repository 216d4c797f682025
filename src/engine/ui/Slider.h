#pragma once

// A value within a range, shown by a fill and a handle on a canvas.

#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Kestrel::Engine {

// Holds value in [minValue, maxValue]. It shows it, left to right, by
// stretching fillRect from its parent's left edge to the value's share of the
// width and by pinning handleRect's anchors there; both are optional.
class Slider : public Component {
public:
    static void Describe(TypeDescription<Slider>& type);

    float Value() const { return value; }
    // Clamped to the range; raises onValueChanged when the value changes.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    // The value's share of the range, 0..1; 0 for an empty range.
    float NormalizedValue() const;
    // Setup from code: the rectangles that show the value (either may be null).
    void SetRects(RectTransform* fill, RectTransform* handle);

    CallbackList<float> onValueChanged = CallbackList<float>::WithEmptySubscriber();

protected:
    void OnCreated() override;

private:
    float Clamped(float candidate) const;
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
};

}  // namespace Kestrel::Engine
