/*
 * Collects a frame's texts and has the page redraw them only when something has changed. Add
 * gathers them in _texts; Present compares that list and the size with what was last drawn,
 * redraws on a difference and empties _texts. A frame must therefore add its full set again before
 * Present, as a text left out disappears.
 */
#include "frontends/web/TextLayer.h"

#include <algorithm>

#include "frontends/web/PageServices.h"

namespace Kestrel::Frontends {

namespace {

unsigned Packed(const Engine::Rgba& color) {
    auto byte = [](float value) { return static_cast<unsigned>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // One byte a channel with red highest: (1, 0.5, 0, 1) becomes 0xFF8000FF. Adding 0.5 before
    // the cast rounds to the nearest value, so 127.5 gives 128.
    return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

// 0 left, 1 centre, 2 right; 0 bottom, 1 middle, 2 top.
int Across(Engine::TextAlignment alignment) {
    using A = Engine::TextAlignment;
    switch (alignment) {
        case A::TopLeft: case A::Left: case A::BottomLeft: return 0;
        case A::TopRight: case A::Right: case A::BottomRight: return 2;
        default: return 1;
    }
}

int Upwards(Engine::TextAlignment alignment) {
    using A = Engine::TextAlignment;
    switch (alignment) {
        case A::BottomLeft: case A::Bottom: case A::BottomRight: return 0;
        case A::TopLeft: case A::Top: case A::TopRight: return 2;
        default: return 1;
    }
}

}  // namespace

// Decides whether Present redraws. A field added to Text has to be compared here too, or a change
// in it alone would never reach the screen.
bool TextLayer::Text::operator==(const Text& other) const {
    return text == other.text && rect.x == other.rect.x && rect.y == other.rect.y && rect.width == other.rect.width &&
           rect.height == other.rect.height && fontSize == other.fontSize && color.r == other.color.r &&
           color.g == other.color.g && color.b == other.color.b && color.a == other.color.a &&
           alignment == other.alignment;
}

void TextLayer::Add(std::string text, const Engine::PixelRect& rect, float fontSize, const Engine::Rgba& color,
                    Engine::TextAlignment alignment) {
    // Texts that would show nothing are dropped before the comparison, so they cause no redraw.
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    _texts.push_back({std::move(text), rect, fontSize, color, alignment});
}

void TextLayer::Present(int width, int height) {
    if (_texts != _shown || width != _shownWidth || height != _shownHeight) {
        kestrel_text_clear();
        for (const Text& text : _texts) {
            const int across = Across(text.alignment), upwards = Upwards(text.alignment);
            // The alignment picks the anchor point: for a rectangle at x 100 that is 200 wide,
            // across values of 0, 1 and 2 give 100, 200 and 300.
            const float x = text.rect.x + text.rect.width * static_cast<float>(across) / 2;
            const float y = text.rect.y + text.rect.height * static_cast<float>(upwards) / 2;
            kestrel_text_draw(text.text.c_str(), x, y, text.fontSize, Packed(text.color), across, upwards);
        }
        _shown = _texts;
        _shownWidth = width;
        _shownHeight = height;
    }
    _texts.clear();
}

}  // namespace Kestrel::Frontends
