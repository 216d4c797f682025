/*
 * Turns a line of UTF-8 text into tightly packed RGBA pixels by way of SDL2_ttf. Init starts the
 * library, and until then Rasterise answers nothing. Both get their fonts through FontOf, whose
 * map owns them until the destructor.
 */
#include "frontends/desktop/TtfTextRasteriser.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>

namespace Kestrel::Frontends {

TtfTextRasteriser::~TtfTextRasteriser() {
    // Fonts must be closed while the library still runs, hence before TTF_Quit.
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    if (_started) TTF_Quit();
}

std::string TtfTextRasteriser::Init() {
    if (_started) return {};
    if (TTF_Init() != 0) return std::string("SDL2_ttf cannot start: ") + TTF_GetError();
    _started = true;
    if (!FontOf(24, TextWeight::Regular))
        return std::string("cannot open the font " KESTREL_FONT_FILE ": ") + TTF_GetError();
    return {};
}

TTF_Font* TtfTextRasteriser::FontOf(int sizePixels, TextWeight weight) {
    const auto key = std::make_pair(sizePixels, weight);
    if (auto found = _fonts.find(key); found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(weight == TextWeight::Bold ? KESTREL_BOLD_FONT_FILE : KESTREL_FONT_FILE, sizePixels);
    // Only opened fonts are kept, so a failed size is tried again at the next call.
    if (font) _fonts[key] = font;
    return font;
}

std::optional<TextPixels> TtfTextRasteriser::Rasterise(std::string_view text, int sizePixels, TextWeight weight) {
    if (!_started) return std::nullopt;
    TTF_Font* font = FontOf(sizePixels, weight);
    if (!font) return std::nullopt;
    // A string_view need not end in a zero byte, which c_str() guarantees.
    const std::string line(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return std::nullopt;
    // On a little-endian machine this format lies in memory as R, G, B, A bytes.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return std::nullopt;
    TextPixels pixels;
    pixels.width = rgba->w;
    pixels.height = rgba->h;
    // Four bytes a pixel: a 30 x 20 text has rows of 120 bytes, 2400 in all.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    pixels.rgba.resize(row * rgba->h);
    // SDL pads its rows; the picture's are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.rgba.data() + row * y, static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace Kestrel::Frontends
