#pragma once

// How the overlay gets its texts as pictures: one line of text set in white
// at a pixel size, as RGBA pixels whose alpha is the glyphs' coverage. The
// desktop window sets them with SDL2_ttf in DejaVu Sans, the web page with
// the browser's own fonts on a 2D canvas.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::Frontends {

enum class TextWeight { Regular, Bold };

struct TextPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, the top row first
};

class TextRasteriser {
public:
    virtual ~TextRasteriser() = default;
    // Answers why no text can be set (a font is missing), or an empty string.
    virtual std::string Init() = 0;
    // Nothing when this text cannot be set.
    virtual std::optional<TextPixels> Rasterise(std::string_view text, int sizePixels, TextWeight weight) = 0;
};

}  // namespace Kestrel::Frontends
