#pragma once

// A flat picture standing in the 3D scene at its node.

#include <string>

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {

// Draws the sprite named `sprite` at the node's world position, one world
// unit across at scale 1, tinted with `color`; a front-end maps names to pictures.
class SpriteRenderer : public Component {
public:
    static void Describe(TypeDescription<SpriteRenderer>& type);

    std::string sprite;
    Rgba color = Rgba::White();
};

}  // namespace Kestrel::Engine
