#pragma once

// The web page's texts: set by the browser with its own fonts on a 2D
// canvas of the page (kestrel-web.js) and handed back as RGBA pixels, so no
// font is shipped with the page.

#include "frontends/gles/TextRasteriser.h"

namespace Kestrel::Frontends {

class BrowserTextRasteriser : public TextRasteriser {
public:
    // The browser always has a font.
    std::string Init() override { return {}; }
    std::optional<TextPixels> Rasterise(std::string_view text, int sizePixels, TextWeight weight) override;
};

}  // namespace Kestrel::Frontends
