/*
 * Gets a text's pixels from the page in two calls: the first sets the text and gives its size,
 * from which the buffer for the second is made.
 */
#include "frontends/web/BrowserTextRasteriser.h"

#include <string>

#include "frontends/web/PageServices.h"

namespace Kestrel::Frontends {

std::optional<TextPixels> BrowserTextRasteriser::Rasterise(std::string_view text, int sizePixels, TextWeight weight) {
    int size[2] = {};
    // A string_view need not end in a zero byte, which the page's C interface relies on.
    const std::string line(text);
    kestrel_text_rasterise(line.c_str(), sizePixels, weight == TextWeight::Bold ? 1 : 0, size);
    if (size[0] <= 0 || size[1] <= 0) return std::nullopt;
    TextPixels pixels;
    pixels.width = size[0];
    pixels.height = size[1];
    // Four bytes a pixel, so 100 by 20 pixels take 8000.
    pixels.rgba.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
    kestrel_text_pixels(pixels.rgba.data());
    return pixels;
}

}  // namespace Kestrel::Frontends
