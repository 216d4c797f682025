#include "frontends/gles/DrawListPainter.h"

#include <algorithm>
#include <string_view>

namespace Kestrel::Frontends {

using Engine::UiDrawItem;

namespace {

// Sprites drawn as one glyph of DejaVu Sans, filling their rectangle.
struct GlyphSprite {
    std::string_view name;
    std::string_view glyph;
};
constexpr GlyphSprite kGlyphSprites[] = {
    {"icon-restart", "\u21BB"}, {"icon-skip", "\u25B6\u2759"}, {"icon-undo", "\u21B6"},
    {"arrow", "\u2B06"},        {"hand", "\u261D"},
};

OverlayRenderer::Fill FillOf(Engine::FillMethod method) {
    switch (method) {
        case Engine::FillMethod::Vertical: return OverlayRenderer::Fill::Vertical;
        case Engine::FillMethod::Radial: return OverlayRenderer::Fill::Radial;
        default: return OverlayRenderer::Fill::Horizontal;
    }
}

OverlayRenderer::Align HorizontalOf(Engine::TextAlignment alignment) {
    using A = Engine::TextAlignment;
    switch (alignment) {
        case A::TopLeft: case A::Left: case A::BottomLeft: return OverlayRenderer::Align::Left;
        case A::TopRight: case A::Right: case A::BottomRight: return OverlayRenderer::Align::Right;
        default: return OverlayRenderer::Align::Center;
    }
}

OverlayRenderer::VerticalAlign VerticalOf(Engine::TextAlignment alignment) {
    using A = Engine::TextAlignment;
    switch (alignment) {
        case A::TopLeft: case A::Top: case A::TopRight: return OverlayRenderer::VerticalAlign::Top;
        case A::BottomLeft: case A::Bottom: case A::BottomRight: return OverlayRenderer::VerticalAlign::Bottom;
        default: return OverlayRenderer::VerticalAlign::Middle;
    }
}

}  // namespace

void DrawListPainter::Paint(const Engine::DrawList& list, float scale, OverlayRenderer& overlay) {
    for (const UiDrawItem& item : list.screen) {
        const OverlayRect rect{item.rect.x * scale, item.rect.y * scale, item.rect.width * scale, item.rect.height * scale};
        overlay.SetTurn(item.pivot.x * scale, item.pivot.y * scale, item.rotation);
        if (item.kind == UiDrawItem::Kind::Image) PaintImage(item, rect, scale, overlay);
        else PaintText(item, rect, scale, overlay);
    }
    overlay.ClearTurn();
}

std::optional<std::string_view> DrawListPainter::GlyphOf(std::string_view sprite) {
    for (const GlyphSprite& glyph : kGlyphSprites)
        if (sprite == glyph.name) return glyph.glyph;
    return std::nullopt;
}

float DrawListPainter::CornerShareOf(std::string_view sprite) {
    if (sprite == "button-round") return 0.5f;
    if (sprite == "panel") return 0.25f;
    return sprite.empty() ? 0.0f : 0.125f;
}

void DrawListPainter::PaintImage(const UiDrawItem& item, const OverlayRect& rect, float scale, OverlayRenderer& overlay) {
    if (item.color.a <= 0) return;
    const float shortSide = std::min(rect.width, rect.height);
    if (const std::optional<std::string_view> glyph = GlyphOf(item.sprite)) {
        overlay.Text(*glyph, rect, shortSide * 0.9f, item.color, OverlayRenderer::Align::Center,
                     OverlayRenderer::Weight::Bold);
        return;
    }
    float radius = shortSide * CornerShareOf(item.sprite);
    // A large panel keeps the corners of a phone-sized one.
    if (item.sprite == "panel") radius = std::min(radius, 36 * scale);
    overlay.Rect(rect, item.color, radius, item.fillAmount, FillOf(item.fillMethod));
}

void DrawListPainter::PaintText(const UiDrawItem& item, const OverlayRect& rect, float scale, OverlayRenderer& overlay) {
    overlay.Text(item.text, rect, item.fontSize * scale, item.color, HorizontalOf(item.alignment),
                 OverlayRenderer::Weight::Bold, VerticalOf(item.alignment));
}

}  // namespace Kestrel::Frontends
