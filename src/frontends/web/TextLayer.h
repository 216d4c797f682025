#pragma once

// The texts of a frame, drawn by the page on a 2D canvas over the WebGL one
// (the browser's own fonts, so no font is shipped). A frame adds its texts;
// Present() redraws the layer only when they differ from what it shows.

#include <string>
#include <vector>

#include "engine/math/Rgba.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/ui/TextAlignment.h"

namespace Kestrel::Frontends {

class TextLayer {
public:
    // A text placed in its rectangle (device pixels, origin bottom left)
    // the way the alignment says; fontSize is the font's pixel height.
    void Add(std::string text, const Engine::PixelRect& rect, float fontSize, const Engine::Rgba& color,
             Engine::TextAlignment alignment = Engine::TextAlignment::Center);
    void Present(int width, int height);

    struct Text {
        std::string text;
        Engine::PixelRect rect;
        float fontSize = 0;
        Engine::Rgba color;
        Engine::TextAlignment alignment = Engine::TextAlignment::Center;
        bool operator==(const Text& other) const;
    };
    // What the layer shows now.
    const std::vector<Text>& Shown() const { return _shown; }

private:
    std::vector<Text> _texts;
    std::vector<Text> _shown;
    int _shownWidth = 0;
    int _shownHeight = 0;
};

}  // namespace Kestrel::Frontends
