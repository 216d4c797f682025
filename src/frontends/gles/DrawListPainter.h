#pragma once

// Paints the engine interface's draw list (canvases laid out by the engine
// within the safe area: windows, labels, buttons) over the 3D picture. The
// engine lays out in its screen's pixels; the painter scales them to the
// drawn pixels. Sprites are named in scene data and drawn as the theme says:
// a glyph filling the rectangle, or a rectangle with rounded corners.

#include "engine/ui/DrawList.h"
#include "frontends/gles/OverlayRenderer.h"
#include "game/app/Theme.h"

namespace Kestrel::Frontends {

class DrawListPainter {
public:
    // A glyph sprite's glyph fills this share of its rectangle's shorter side.
    static constexpr float kGlyphShare = 0.9f;

    // scale: drawn pixels per engine screen pixel.
    static void Paint(const Engine::DrawList& list, float scale, const Theme& theme, OverlayRenderer& overlay);

private:
    static void PaintImage(const Engine::UiDrawItem& item, const OverlayRect& rect, float scale, const Theme& theme,
                           OverlayRenderer& overlay);
    static void PaintText(const Engine::UiDrawItem& item, const OverlayRect& rect, float scale, OverlayRenderer& overlay);
};

}  // namespace Kestrel::Frontends
