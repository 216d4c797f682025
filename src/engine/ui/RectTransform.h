#pragma once

// A rectangle of the interface: where a UI node sits inside its parent's rectangle.

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec2.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {

// Placement in canvas units (reference pixels), as the common UI systems have
// it: the anchors are fractions of the parent's rectangle (min: lower left,
// max: upper right); equal anchors pin a point, different ones stretch the
// rectangle with the parent. sizeDelta is the size beyond the anchored region
// (with equal anchors, the size itself). The pivot (fractions of this
// rectangle) sits at the anchors' reference point moved by anchoredPosition.
// A UI node's local position, when not zero, is added to anchoredPosition
// and its local scale scales the rectangle and its children about the pivot,
// so tweens that move or punch nodes work on the interface too.
//
// The layout pass (UiSystem) writes PixelRectangle every time it runs: screen
// pixels, origin at the bottom left.
class RectTransform : public Component {
public:
    static void Describe(TypeDescription<RectTransform>& type);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Stretches over the whole parent with no margin.
    void Stretch() {
        SetAnchors({0, 0}, {1, 1});
        sizeDelta = {};
        anchoredPosition = {};
    }

    // Where the last layout put it; empty before the first layout.
    const PixelRect& PixelRectangle() const { return _pixelRect; }
    bool IsLaidOut() const { return _laidOut; }
    bool Contains(Vec2 pixels) const;

private:
    friend class UiSystem;

    PixelRect _pixelRect{};
    bool _laidOut = false;
};

}  // namespace Kestrel::Engine
