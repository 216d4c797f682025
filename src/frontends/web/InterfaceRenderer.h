#pragma once

// Draws the interface the engine's canvases lay out (the level label, the
// buttons, the tutorial's windows): each image as the shape its sprite
// names, in its colour and fill, turned as its node is; each text through the
// text layer. Sprites the renderer does not know are drawn as their
// rectangle, so nothing authored goes unseen.

#include "engine/ui/DrawList.h"

namespace Kestrel::Frontends {

class TextLayer;
class TriangleBatch;

class InterfaceRenderer {
public:
    void Add(const Engine::DrawList& list, TriangleBatch& batch, TextLayer& texts) const;

private:
    void AddImage(const Engine::UiDrawItem& image, TriangleBatch& batch) const;
};

}  // namespace Kestrel::Frontends
