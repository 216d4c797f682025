#pragma once

// Paints the engine interface's draw list (canvases laid out by the engine
// within the safe area: windows, labels, buttons) over the 3D picture. The
// engine lays out in its screen's pixels; the painter scales them to the
// drawn pixels. Sprites are named in scene data; each name the game's
// content uses has a drawing here (round buttons, panels, icons, the
// tutorial's hand and arrow), and an unknown name draws a plain rectangle.

#include "engine/ui/DrawList.h"
#include "frontends/gles/OverlayRenderer.h"

namespace Kestrel::Frontends {

class DrawListPainter {
public:
    // scale: drawn pixels per engine screen pixel.
    static void Paint(const Engine::DrawList& list, float scale, OverlayRenderer& overlay);

private:
    static void PaintImage(const Engine::UiDrawItem& item, const OverlayRect& rect, float scale, OverlayRenderer& overlay);
    static void PaintText(const Engine::UiDrawItem& item, const OverlayRect& rect, float scale, OverlayRenderer& overlay);
};

}  // namespace Kestrel::Frontends
