#include "engine/ui/RectTransform.h"

namespace Kestrel::Engine {

void RectTransform::Describe(TypeDescription<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition);
    type.Field("sizeDelta", &RectTransform::sizeDelta);
}

bool RectTransform::Contains(Vec2 pixels) const {
    // Edges on the lower left belong to the rectangle, those on the upper right to its neighbour.
    return _laidOut && pixels.x >= _pixelRect.x && pixels.y >= _pixelRect.y &&
           pixels.x < _pixelRect.x + _pixelRect.width && pixels.y < _pixelRect.y + _pixelRect.height;
}

}  // namespace Kestrel::Engine
