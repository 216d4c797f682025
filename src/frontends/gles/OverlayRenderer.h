#pragma once

// Draws the flat interface over the 3D picture, in drawn pixels with the
// origin at the bottom left and y up (as the engine's interface lays it out):
// rounded rectangles, partly filled ones, and texts set by the front-end's
// text rasteriser. Text pictures are kept between frames while they are drawn.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Rgba.h"
#include "frontends/gles/ShaderProgram.h"
#include "frontends/gles/UnitQuad.h"
#include "frontends/gles/TextRasteriser.h"

namespace Kestrel::Frontends {

struct OverlayRect {
    float x = 0, y = 0, width = 0, height = 0;  // bottom left corner and size
    bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    // Inside the shape Rect() draws with corners rounded by radius pixels.
    bool Contains(float px, float py, float radius) const;
};

class OverlayRenderer {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Bottom, Middle, Top };
    using Weight = TextWeight;
    enum class Fill { Horizontal, Vertical, Radial };

    explicit OverlayRenderer(TextRasteriser& text) : _rasteriser(text) {}
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    // Answers why the text rasteriser or the GPU objects could not be made, or an empty string.
    std::string Init();

    void Begin(int width, int height);
    // What is drawn next turns by degrees (counter-clockwise) about a pixel.
    void SetTurn(float pivotX, float pivotY, float degrees);
    void ClearTurn() { SetTurn(0, 0, 0); }
    // A rectangle with corners rounded by radius pixels; fill < 1 draws a
    // part of it only (its left part, bottom part, or a slice clockwise from
    // twelve o'clock).
    void Rect(const OverlayRect& rect, const Engine::Rgba& color, float radius = 0, float fill = 1,
              Fill method = Fill::Horizontal);
    // One line of text placed in the rectangle at sizePixels.
    void Text(std::string_view text, const OverlayRect& rect, float sizePixels, const Engine::Rgba& color,
              Align align = Align::Center, Weight weight = Weight::Regular,
              VerticalAlign vertical = VerticalAlign::Middle);
    // How wide Text would set the line at sizePixels (0 when it cannot be set).
    float TextWidth(std::string_view text, float sizePixels, Weight weight = Weight::Regular);
    // Drops the text pictures this frame did not draw.
    void End();

    // A text's picture (white, its alpha the glyphs), for texts drawn in the
    // 3D picture; kept like the overlay's own while frames draw it. Nothing
    // when the text cannot be set.
    struct TextImage {
        unsigned texture = 0;
        int width = 0, height = 0;
    };
    std::optional<TextImage> ImageOf(std::string_view text, int sizePixels, Weight weight);

private:
    struct TextPicture {
        unsigned texture = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    using TextKey = std::pair<std::string, int>;  // text, size and weight

    TextPicture* PictureOf(std::string_view text, int sizePixels, Weight weight);
    void DrawQuad(const OverlayRect& rect);

    TextRasteriser& _rasteriser;
    ShaderProgram _shader;
    struct Uniforms {
        int rect = -1, screen = -1, turn = -1, color = -1, radius = -1, fill = -1, fillMethod = -1, mode = -1,
            texture = -1;
    } _at;  // looked up when the program is built
    UnitQuad _quad;
    int _width = 1, _height = 1;
    std::map<TextKey, TextPicture> _texts;
};

}  // namespace Kestrel::Frontends
