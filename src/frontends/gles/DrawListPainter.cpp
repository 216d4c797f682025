/*
 * Walks the draw list's screen items in list order, scales each rectangle, pivot and font size
 * from engine pixels to drawn pixels, and hands the result to the overlay. Each item sets its own
 * turn before it is drawn as an image or as text. Images become either a centred glyph or a
 * rounded, partly filled rectangle, depending on what the theme holds for their sprite. Nothing is
 * kept between calls.
 */
#include "frontends/gles/DrawListPainter.h"

#include <algorithm>
#include <string_view>

namespace Kestrel::Frontends {

using Engine::UiDrawItem;

namespace {

OverlayRenderer::Fill FillOf(Engine::FillMethod method) {
    switch (method) {
        case Engine::FillMethod::Vertical: return OverlayRenderer::Fill::Vertical;
        case Engine::FillMethod::Radial: return OverlayRenderer::Fill::Radial;
        default: return OverlayRenderer::Fill::Horizontal;
    }
}

// Top, Center and Bottom have no left or right part, so they fall through to Center; VerticalOf
// splits the same value the other way.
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

void DrawListPainter::Paint(const Engine::DrawList& list, float scale, const Theme& theme, OverlayRenderer& overlay) {
    for (const UiDrawItem& item : list.screen) {
        const OverlayRect rect{item.rect.x * scale, item.rect.y * scale, item.rect.width * scale, item.rect.height * scale};
        // Set even for a rotation of zero, so that an item does not inherit the turn of the one
        // before it.
        overlay.SetTurn(item.pivot.x * scale, item.pivot.y * scale, item.rotation);
        if (item.kind == UiDrawItem::Kind::Image) PaintImage(item, rect, scale, theme, overlay);
        else PaintText(item, rect, scale, overlay);
    }
    // The overlay outlives this call, and GameView draws the HUD with it next, which must not be
    // turned.
    overlay.ClearTurn();
}

void DrawListPainter::PaintImage(const UiDrawItem& item, const OverlayRect& rect, float scale, const Theme& theme,
                                 OverlayRenderer& overlay) {
    if (item.color.a <= 0) return;
    if (const std::string& glyph = theme.Sprite(item.sprite).glyph; !glyph.empty()) {
        // The shorter side decides: a 100 by 40 rectangle gives a glyph of size 36. Fill amount
        // and corner radius play no part for glyphs.
        overlay.Text(glyph, rect, std::min(rect.width, rect.height) * kGlyphShare, item.color,
                     OverlayRenderer::Align::Center, OverlayRenderer::Weight::Bold);
        return;
    }
    const float radius = theme.CornerRadius(item.sprite, rect.width, rect.height, scale);
    overlay.Rect(rect, item.color, radius, item.fillAmount, FillOf(item.fillMethod));
}

void DrawListPainter::PaintText(const UiDrawItem& item, const OverlayRect& rect, float scale, OverlayRenderer& overlay) {
    overlay.Text(item.text, rect, item.fontSize * scale, item.color, HorizontalOf(item.alignment),
                 OverlayRenderer::Weight::Bold, VerticalOf(item.alignment));
}

}  // namespace Kestrel::Frontends
