#pragma once

// The interface of one frame loop: canvas layout, the draw list and the routing of touches to buttons.

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/DrawList.h"

namespace Kestrel::Engine {

class Button;
class Canvas;
class FrameLoop;
class RectTransform;
class SceneNode;

// Made on first use (a canvas being enabled asks for it) as a service of the
// frame loop.
//
// Layout: gives every rectangle below an active canvas its pixel rectangle
// from the loop's screen size (the safe area reaches it through the SafeArea
// anchors). A node without a RectTransform takes its parent's rectangle. One
// pass over the canvases' subtrees; nothing is allocated once the lists have
// grown to size.
//
// Touches, as on a phone, at the loop's input step of each frame: a touch
// that begins over interactable buttons presses the topmost of them (the one
// drawn last); it is clicked when that touch ends inside it while it is still
// interactable and active. A touch that ends elsewhere, or is cancelled,
// clicks nothing. Buttons never swallow the touch: the swipe detector reads
// the same raw touch, and a tap, which travels no distance, never swipes.
class UiSystem {
public:
    explicit UiSystem(FrameLoop& loop);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Of(FrameLoop& loop);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Lays out every active canvas for the screen as it is now.
    void Layout();
    // Lays out and lists what to draw; the list lives until the next call.
    const DrawList& BuildDrawList();

    // The topmost interactable button at the pixel, after the last layout; nullptr when none.
    Button* ButtonAt(Vec2 pixels) const;
    // The button the current touch pressed, if any.
    Button* PressedButton() const { return _pressed.Get(); }

    // The loop's input step: the frame's touch reaches the buttons.
    void RouteTouch();

private:
    struct Placement {
        Vec2 origin;  // pixels of the node's local (0, 0)
        Vec2 scale;   // pixels per local unit
        float rotation;
    };
    struct Box {
        Vec2 min;
        Vec2 max;
    };

    void LayoutAll(DrawList* out);
    void LayoutNode(SceneNode& node, const Placement& parent, const Box& parentBox, DrawList* out, bool isRoot);
    void ListGraphics(const SceneNode& node, const PixelRect& rect, const Placement& place, DrawList& out) const;
    void ListWorld(DrawList& out) const;
    bool IsReachable(const Button& button) const;
    void ReleasePress();

    FrameLoop& _loop;
    int _inputSystemId;
    std::vector<Handle<Canvas>> _canvases;  // in the order they were enabled
    std::vector<Canvas*> _sorted;
    std::vector<Handle<Button>> _buttons;  // draw order of the last layout
    DrawList _drawList;
    Handle<Button> _pressed;
};

}  // namespace Kestrel::Engine
