#pragma once

// The desktop window's texts: set with SDL2_ttf in DejaVu Sans (regular and
// bold), each size of font opened once and kept.

#include <map>
#include <utility>

#include "frontends/gles/TextRasteriser.h"

typedef struct _TTF_Font TTF_Font;

namespace Kestrel::Frontends {

class TtfTextRasteriser : public TextRasteriser {
public:
    TtfTextRasteriser() = default;
    ~TtfTextRasteriser() override;
    TtfTextRasteriser(const TtfTextRasteriser&) = delete;
    TtfTextRasteriser& operator=(const TtfTextRasteriser&) = delete;

    std::string Init() override;
    std::optional<TextPixels> Rasterise(std::string_view text, int sizePixels, TextWeight weight) override;

private:
    TTF_Font* FontOf(int sizePixels, TextWeight weight);

    bool _started = false;
    std::map<std::pair<int, TextWeight>, TTF_Font*> _fonts;
};

}  // namespace Kestrel::Frontends
