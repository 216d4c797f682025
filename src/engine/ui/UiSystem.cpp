/*
 * Turns the enabled canvases into pixel rectangles, a draw list and button clicks. One recursive
 * walk does the layout: it writes the rectangles, collects the buttons in draw order and, when
 * given a list, adds the images and texts. Touch routing runs that walk again before it tests a
 * position, so hits are judged against the current state of the nodes. The button list and the
 * rectangles always come from the same walk, and hit testing relies on both. Sprites and 3D texts
 * are gathered separately from the scene hierarchies.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WorldTextLabel.h"

namespace Kestrel::Engine {

namespace {

// Finds nested canvases. Their nodes are already reached through the upper canvas's subtree, so
// starting from them too would list them twice.
bool HasCanvasAbove(const SceneNode& node) {
    for (const SceneNode* up = node.GetParent(); up; up = up->GetParent())
        if (up->GetComponent<Canvas>()) return true;
    return false;
}

// Takes two opposite corners in either order. A negative scale or size swaps them, and the minimum
// and absolute difference keep width and height from going negative, which RectTransform::Contains
// needs.
PixelRect ToPixels(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace

UiSystem::UiSystem(FrameLoop& loop) : _loop(loop) {
    // The callback captures this, so the registration must not outlive the object; the destructor
    // removes it by the id kept here.
    _inputSystemId = _loop.AddInputSystem([this] { RouteTouch(); });
}

UiSystem::~UiSystem() { _loop.RemoveInputSystem(_inputSystemId); }

UiSystem& UiSystem::Of(FrameLoop& loop) { return loop.Service<UiSystem>(); }

void UiSystem::Add(Canvas& canvas) {
    // Removing first prevents a duplicate entry and moves a canvas added again to the end, on top
    // of others with the same sortingOrder.
    Remove(canvas);
    _canvases.emplace_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    // Also sweeps out handles whose canvas no longer exists.
    std::erase_if(_canvases, [&](const Handle<Canvas>& h) { return !h.IsAlive() || h.Raw() == &canvas; });
}

void UiSystem::Layout() { LayoutAll(nullptr); }

const DrawList& UiSystem::BuildDrawList() {
    // The same list is refilled on each call, so the reference returned earlier shows the new
    // content and its string views are replaced.
    _drawList.Clear();
    LayoutAll(&_drawList);
    ListWorld(_drawList);
    return _drawList;
}

// Shared by Layout, which passes null and only refreshes rectangles and buttons, and
// BuildDrawList, which also wants the items.
void UiSystem::LayoutAll(DrawList* out) {
    _sorted.clear();
    for (const auto& handle : _canvases) {
        Canvas* canvas = handle.Get();
        if (canvas && canvas->IsActiveAndEnabled() && !HasCanvasAbove(canvas->GetNode())) _sorted.push_back(canvas);
    }
    // The sort must be stable to keep enabling order among equals: orders 1, 0, 0 draw as second,
    // third, first.
    std::stable_sort(_sorted.begin(), _sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    // Emptied before the walk, so buttons that are now hidden drop out of hit testing.
    _buttons.clear();
    const ScreenInfo& screen = _loop.Screen();
    const float width = static_cast<float>(std::max(screen.Width(), 0));
    const float height = static_cast<float>(std::max(screen.Height(), 0));
    for (Canvas* canvas : _sorted) {
        // A screen without area (a minimised window) shows nothing: every rectangle is empty.
        const bool visible = width > 0 && height > 0;
        const float scale = visible ? canvas->ScaleFactor(screen.Width(), screen.Height()) : 0;
        const Placement place{{0, 0}, {scale, scale}, 0};
        // Dividing by the scale gives the screen in canvas units: 540 x 1200 pixels at scale 0.5
        // is a box of 1080 x 2400. Without a visible area the scale is 0, so the division is
        // skipped.
        const Box box{{0, 0}, visible ? Vec2{width / scale, height / scale} : Vec2{}};
        LayoutNode(canvas->GetNode(), place, box, out, true);
    }
}

// A rectangle's place follows the common UI systems: anchors are fractions
// of the parent's box, the pivot sits at the anchors' reference point plus
// the anchored position, and the node's own box spans sizeDelta beyond the
// anchored region around its pivot.
void UiSystem::LayoutNode(SceneNode& node, const Placement& parent, const Box& parentBox, DrawList* out,
                          bool isRoot) {
    // Returning here skips the whole subtree; its rectangles keep the values of an earlier layout,
    // which is why IsReachable checks the button list as well.
    if (!node.IsActiveSelf() || node.IsBeingDestroyed()) return;
    Placement place = parent;
    Box box = parentBox;
    RectTransform* rect = node.GetComponent<RectTransform>();
    // A RectTransform on the canvas node itself does not place anything; it just receives the full
    // screen rectangle below.
    if (rect && !isRoot) {
        const Vec2 parentSize = parentBox.max - parentBox.min;
        const Vec2 anchorLow = parentBox.min + Vec2::Scale(rect->anchorMin, parentSize);
        const Vec2 anchorHigh = parentBox.min + Vec2::Scale(rect->anchorMax, parentSize);
        const Vec2 size = (anchorHigh - anchorLow) + rect->sizeDelta;
        const Vec3& local = node.GetLocalPosition();
        const Vec2 pivotAt = anchorLow + Vec2::Scale(anchorHigh - anchorLow, rect->pivot) +
                             rect->anchoredPosition + Vec2{local.x, local.y};
        const Vec3& scale = node.GetLocalScale();
        place.origin = parent.origin + Vec2::Scale(parent.scale, pivotAt);
        place.scale = Vec2::Scale(parent.scale, {scale.x, scale.y});
        // From here on the box is measured from the pivot, which is the new origin. With the
        // default anchors, pivot and size in a 1080 x 1920 parent, the pivot lands at (540, 960)
        // and the box runs from -50 to 50. At scale 0.5 that is origin (270, 480) and a rectangle
        // 50 pixels wide starting at x 245.
        box.min = -Vec2::Scale(rect->pivot, size);
        box.max = box.min + size;
    }
    // Rotation is only summed for the draw items; the pixel rectangle stays unturned.
    if (!isRoot) place.rotation += node.GetLocalEulerAngles().z;

    const PixelRect pixels = ToPixels(place.origin + Vec2::Scale(place.scale, box.min),
                                      place.origin + Vec2::Scale(place.scale, box.max));
    if (rect) {
        rect->_pixelRect = pixels;
        rect->_laidOut = true;
    }
    // Added before the children are visited, so a nested button comes later in the list and wins
    // in ButtonAt.
    if (Button* button = node.GetComponent<Button>(); button && rect && button->IsActiveAndEnabled())
        _buttons.emplace_back(button);
    if (out) ListGraphics(node, pixels, place, *out);

    // Children come after their parent's own graphics and so draw on top of them.
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) LayoutNode(*node.GetChild(i), place, box, out, false);
}

void UiSystem::ListGraphics(const SceneNode& node, const PixelRect& rect, const Placement& place,
                            DrawList& out) const {
    const Button* button = node.GetComponent<Button>();
    // One tint serves all images on the node; texts keep their own colour. White leaves an image's
    // colour as it is.
    const Rgba tint = button && button->IsActiveAndEnabled() ? button->CurrentTint() : Rgba::White();
    for (std::size_t i = 0; i < node.GetComponentCount(); ++i) {
        const Component* component = node.GetComponentAt(i);
        if (!component->IsActiveAndEnabled()) continue;
        UiDrawItem item;
        item.node = &node;
        item.rect = rect;
        item.pivot = place.origin;
        item.rotation = place.rotation;
        if (const auto* image = dynamic_cast<const Image*>(component)) {
            item.kind = UiDrawItem::Kind::Image;
            item.color = image->color * tint;
            item.sprite = image->sprite;
            item.fillMethod = image->fillMethod;
            item.fillAmount = image->fillAmount;
        } else if (const auto* label = dynamic_cast<const TextLabel*>(component)) {
            item.kind = UiDrawItem::Kind::Text;
            item.color = label->color;
            item.text = label->text;
            // Font sizes follow the vertical scale, made positive for flipped nodes: 48 units at
            // scale 0.5 become 24 pixels.
            item.fontSize = label->fontSize * std::fabs(place.scale.y);
            item.alignment = label->alignment;
        } else {
            continue;
        }
        out.screen.push_back(item);
    }
}

void UiSystem::ListWorld(DrawList& out) const {
    // The lambda receives itself as a parameter because it cannot refer to itself by name; an
    // inactive node ends the walk for its whole subtree.
    auto visit = [&out](const SceneNode& node, auto& self) -> void {
        if (!node.IsActiveSelf() || node.IsBeingDestroyed()) return;
        for (std::size_t i = 0; i < node.GetComponentCount(); ++i) {
            const Component* component = node.GetComponentAt(i);
            const auto* sprite = dynamic_cast<const SpriteRenderer*>(component);
            const auto* label = sprite ? nullptr : dynamic_cast<const WorldTextLabel*>(component);
            if ((!sprite && !label) || !component->IsActiveAndEnabled()) continue;
            WorldDrawItem item;
            item.node = &node;
            item.position = node.GetPosition();
            item.rotation = node.GetRotation();
            item.scale = node.GetLossyScale();
            if (sprite) {
                item.kind = WorldDrawItem::Kind::Sprite;
                item.color = sprite->color;
                item.sprite = sprite->sprite;
            } else {
                item.kind = WorldDrawItem::Kind::Text;
                item.color = label->color;
                item.text = label->text;
                item.fontSize = label->fontSize;
                item.alignment = label->alignment;
            }
            out.world.push_back(item);
        }
        for (std::size_t i = 0; i < node.GetChildCount(); ++i) self(*node.GetChild(i), self);
    };
    // Roots of the active scene are listed before those of the persistent one.
    for (Scene* scene : {&_loop.ActiveScene(), &_loop.PersistentScene()})
        for (std::size_t i = 0; i < scene->GetRootCount(); ++i) visit(*scene->GetRoot(i), visit);
}

Button* UiSystem::ButtonAt(Vec2 pixels) const {
    // Walks backwards through draw order, so the button drawn last is tried first. One that is not
    // interactable is passed over, and a button beneath it can take the press.
    for (auto it = _buttons.rbegin(); it != _buttons.rend(); ++it) {
        Button* button = it->Get();  // gone since the layout: skipped
        if (!button || !button->IsInteractable() || !button->IsActiveAndEnabled()) continue;
        const RectTransform* rect = button->GetNode().GetComponent<RectTransform>();
        if (rect && rect->Contains(pixels)) return button;
    }
    return nullptr;
}

// Needs a fresh layout. Membership in the list shows that the walk still got to the button through
// an active canvas, which the button's own enabled state does not tell.
bool UiSystem::IsReachable(const Button& button) const {
    return button.IsActiveAndEnabled() &&
           std::any_of(_buttons.begin(), _buttons.end(), [&](const Handle<Button>& h) { return h.Get() == &button; });
}

// Clears both halves of a press: the flag on the button that drives its tint, and the handle that
// remembers which button the touch owns.
void UiSystem::ReleasePress() {
    if (Button* button = _pressed.Get()) button->_pressed = false;
    _pressed.Reset();
}

void UiSystem::RouteTouch() {
    TouchInput& input = _loop.Input();
    if (input.TouchCount() == 0) {
        // With no touch left, a press whose end was not seen does not linger.
        ReleasePress();
        return;
    }
    // Only the first touch is routed; further fingers do not reach the buttons.
    const Touch touch = input.GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began: {
            ReleasePress();
            // Nodes may have moved since the last layout, so rectangles are refreshed before the
            // hit test.
            Layout();
            Button* button = ButtonAt(touch.position);
            _pressed = button;
            if (button) button->_pressed = true;
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (Button* button = _pressed.Get()) {
                Layout();
                const RectTransform* rect = button->GetNode().GetComponent<RectTransform>();
                // Only the flag changes; the handle stays. Sliding off the button removes the
                // pressed look, sliding back restores it, and other buttons passed on the way are
                // not pressed.
                button->_pressed = IsReachable(*button) && rect && rect->Contains(touch.position);
            }
            break;
        case TouchPhase::Ended: {
            Button* button = _pressed.Get();
            if (!button) break;
            Layout();
            const RectTransform* rect = button->GetNode().GetComponent<RectTransform>();
            // Tested anew at the end of the touch, since the button may have been hidden, moved or
            // made non-interactable during it.
            const bool clicked = IsReachable(*button) && button->IsInteractable() && rect &&
                                 rect->Contains(touch.position);
            // The press is cleared before the click, so onClick handlers find no pressed button.
            // The click comes last, and the button is not used after its handlers have run.
            ReleasePress();
            if (clicked) button->Click();
            break;
        }
        case TouchPhase::Canceled:
            ReleasePress();
            break;
    }
}

}  // namespace Kestrel::Engine
