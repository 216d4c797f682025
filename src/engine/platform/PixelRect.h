#pragma once

// A rectangle in screen pixels, origin at the bottom-left corner.

namespace Kestrel::Engine {

template <class S>
class StructDescription;

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;

    // Scene data writes it as {"x": .., "y": .., "width": .., "height": ..}.
    static void Describe(StructDescription<PixelRect>& type);
};

}  // namespace Kestrel::Engine
