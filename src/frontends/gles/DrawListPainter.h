#pragma once

// Paints the engine interface's draw list (canvases laid out by the engine
// within the safe area: windows, labels, buttons) over the 3D picture. The
// engine lays out in its screen's pixels; the painter scales them to the
// drawn pixels. Sprites are named in scene data; each name the game's
// content uses has a drawing here (round buttons, panels, icons, the
// tutorial's hand and arrow), and an unknown name draws a plain rectangle.

#include <optional>
#include <string_view>

#include "engine/ui/DrawList.h"
#include "frontends/gles/OverlayRenderer.h"

namespace Kestrel::Frontends {

class DrawListPainter {
public:
    // scale: drawn pixels per engine screen pixel.
    static void Paint(const Engine::DrawList& list, float scale, OverlayRenderer& overlay);

    // How a sprite's name is drawn, wherever it stands: as one glyph filling
    // its rectangle, or else as a rectangle whose corners are rounded by this
    // share of its shorter side.
    static std::optional<std::string_view> GlyphOf(std::string_view sprite);
    static float CornerShareOf(std::string_view sprite);

private:
    static void PaintImage(const Engine::UiDrawItem& item, const OverlayRect& rect, float scale, OverlayRenderer& overlay);
    static void PaintText(const Engine::UiDrawItem& item, const OverlayRect& rect, float scale, OverlayRenderer& overlay);
};

}  // namespace Kestrel::Frontends
