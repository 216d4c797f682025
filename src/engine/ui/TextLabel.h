#pragma once

// A line (or lines) of text in its node's rectangle on a canvas.

#include <string>

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAlignment.h"

namespace Kestrel::Engine {

// The interface's text label. fontSize is in canvas units; front-ends shape
// and draw the glyphs.
class TextLabel : public Component {
public:
    static void Describe(TypeDescription<TextLabel>& type);

    std::string text;
    Rgba color = Rgba::White();
    float fontSize = 48;
    TextAlignment alignment = TextAlignment::Center;

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace Kestrel::Engine
