#include "frontends/web/InterfaceRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontends/web/TextLayer.h"
#include "frontends/web/TriangleBatch.h"

namespace Kestrel::Frontends {

namespace {

// Points of an image: shares of its rectangle (0..1 from its bottom left),
// turned about the item's pivot.
class ImageFrame {
public:
    explicit ImageFrame(const Engine::UiDrawItem& item) : _item(item) {
        const float radians = item.rotation * std::numbers::pi_v<float> / 180.0f;
        _cos = std::cos(radians);
        _sin = std::sin(radians);
    }

    Engine::Vec2 At(float u, float v) const {
        const Engine::Vec2 point{_item.rect.x + u * _item.rect.width, _item.rect.y + v * _item.rect.height};
        const Engine::Vec2 from = point - _item.pivot;
        return {_item.pivot.x + from.x * _cos - from.y * _sin, _item.pivot.y + from.x * _sin + from.y * _cos};
    }
    float Width() const { return _item.rect.width; }
    float Height() const { return _item.rect.height; }

private:
    const Engine::UiDrawItem& _item;
    float _cos = 1;
    float _sin = 0;
};

void AddBox(const ImageFrame& frame, float u0, float v0, float u1, float v1, const Engine::Rgba& color,
            TriangleBatch& batch) {
    batch.AddQuad(frame.At(u0, v0), frame.At(u1, v0), frame.At(u1, v1), frame.At(u0, v1), color);
}

// An arrow pointing up the rectangle (windows turn it the way they teach).
void AddArrow(const ImageFrame& frame, const Engine::Rgba& color, TriangleBatch& batch) {
    AddBox(frame, 0.38f, 0.05f, 0.62f, 0.6f, color, batch);
    batch.AddTriangle(frame.At(0.1f, 0.55f), frame.At(0.9f, 0.55f), frame.At(0.5f, 0.95f), color);
}

// A pointing hand as a fingertip above a palm.
void AddHand(const ImageFrame& frame, const Engine::Rgba& color, TriangleBatch& batch) {
    AddBox(frame, 0.38f, 0.45f, 0.62f, 0.95f, color, batch);
    AddBox(frame, 0.2f, 0.05f, 0.8f, 0.55f, color, batch);
}

// Two triangles and a bar: "skip to the next".
void AddSkipIcon(const ImageFrame& frame, const Engine::Rgba& color, TriangleBatch& batch) {
    batch.AddTriangle(frame.At(0.05f, 0.1f), frame.At(0.45f, 0.5f), frame.At(0.05f, 0.9f), color);
    batch.AddTriangle(frame.At(0.4f, 0.1f), frame.At(0.8f, 0.5f), frame.At(0.4f, 0.9f), color);
    AddBox(frame, 0.82f, 0.1f, 0.95f, 0.9f, color, batch);
}

}  // namespace

void InterfaceRenderer::AddImage(const Engine::UiDrawItem& image, TriangleBatch& batch) const {
    if (image.color.a <= 0 || image.rect.width <= 0 || image.rect.height <= 0) return;
    const ImageFrame frame(image);
    const std::string_view sprite = image.sprite;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    const bool round =
        sprite.find("round") != std::string_view::npos || sprite.find("circle") != std::string_view::npos;
    if (image.fillMethod == Engine::FillMethod::Radial && fill < 1) {
        // A pie slice from twelve o'clock, clockwise; turning is not applied
        // to pies (they stand upright in the game's interface).
        const Engine::Vec2 centre{image.rect.x + image.rect.width / 2, image.rect.y + image.rect.height / 2};
        batch.AddEllipse(centre, {image.rect.width / 2, image.rect.height / 2}, image.color, 0, 360 * fill);
        return;
    }
    // Linear fills keep the left or bottom part of the picture.
    const float u1 = image.fillMethod == Engine::FillMethod::Horizontal ? fill : 1.0f;
    const float v1 = image.fillMethod == Engine::FillMethod::Vertical ? fill : 1.0f;
    if (round) {
        const Engine::Vec2 centre = frame.At(0.5f, 0.5f);
        batch.AddEllipse(centre, {image.rect.width / 2, image.rect.height / 2}, image.color);
    } else if (sprite == "arrow") {
        AddArrow(frame, image.color, batch);
    } else if (sprite == "hand") {
        AddHand(frame, image.color, batch);
    } else if (sprite == "icon-skip") {
        AddSkipIcon(frame, image.color, batch);
    } else if (sprite == "icon-restart") {
        // Most of a circle and the arrow head where it ends.
        const Engine::Vec2 centre = frame.At(0.5f, 0.5f);
        const float radius = std::min(frame.Width(), frame.Height()) * 0.32f;
        const float thickness = radius * 0.4f;
        batch.AddArc(centre, radius, thickness, 60, 270, image.color);
        const Engine::Vec2 end{centre.x + radius * std::sin(330.0f * std::numbers::pi_v<float> / 180),
                               centre.y + radius * std::cos(330.0f * std::numbers::pi_v<float> / 180)};
        batch.AddTriangle({end.x - thickness * 1.3f, end.y + thickness * 0.6f},
                          {end.x + thickness * 1.1f, end.y + thickness * 1.2f},
                          {end.x + thickness * 0.2f, end.y - thickness * 1.2f}, image.color);
    } else {
        AddBox(frame, 0, 0, u1, v1, image.color, batch);
    }
}

void InterfaceRenderer::Add(const Engine::DrawList& list, TriangleBatch& batch, TextLayer& texts) const {
    for (const Engine::UiDrawItem& item : list.screen) {
        if (item.kind == Engine::UiDrawItem::Kind::Image)
            AddImage(item, batch);
        else
            texts.Add(std::string(item.text), item.rect, item.fontSize, item.color, item.alignment);
    }
}

}  // namespace Kestrel::Frontends
