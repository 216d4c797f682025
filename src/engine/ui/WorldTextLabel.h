#pragma once

// Text standing in the 3D scene at its node (a label over the board).

#include <string>

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAlignment.h"

namespace Kestrel::Engine {

// The 3D text label: drawn at the node's world position, facing the camera,
// fontSize in world units; the alignment is about the node's position.
class WorldTextLabel : public Component {
public:
    static void Describe(TypeDescription<WorldTextLabel>& type);

    std::string text;
    Rgba color = Rgba::White();
    float fontSize = 1;
    TextAlignment alignment = TextAlignment::Center;

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace Kestrel::Engine
