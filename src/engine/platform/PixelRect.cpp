/*
 * Maps the four JSON keys of a pixel rectangle to its members, so scene data can fill one.
 */
#include "engine/platform/PixelRect.h"

#include "engine/data/StructDescription.h"

namespace Kestrel::Engine {

void PixelRect::Describe(StructDescription<PixelRect>& type) {
    type.Field("x", &PixelRect::x);
    type.Field("y", &PixelRect::y);
    type.Field("width", &PixelRect::width);
    type.Field("height", &PixelRect::height);
}

}  // namespace Kestrel::Engine
