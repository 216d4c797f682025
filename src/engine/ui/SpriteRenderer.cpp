/*
 * Names a sprite's picture and colour fields for the type description.
 */
#include "engine/ui/SpriteRenderer.h"

namespace Kestrel::Engine {

void SpriteRenderer::Describe(TypeDescription<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
}

}  // namespace Kestrel::Engine
