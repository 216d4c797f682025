/*
 * Holds the pixels as one packed byte array, four bytes each, which both pixel accessors reach
 * through Offset().
 */
#include "engine/platform/PngImage.h"

#include <cassert>
#include <cstring>

namespace Kestrel::Engine {

PngImage::PngImage(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height * 4, 0) {
    assert(width >= 0 && height >= 0);
}

std::size_t PngImage::Offset(int x, int y) const {
    assert(x >= 0 && x < _width && y >= 0 && y < _height);
    // In a picture 3 wide, pixel (1, 2) starts at (2 * 3 + 1) * 4 = 28. Widening y first keeps the
    // product out of int range limits.
    return (static_cast<std::size_t>(y) * _width + x) * 4;
}

PngImage::Pixel PngImage::GetPixel(int x, int y) const {
    std::size_t at = Offset(x, y);
    return {_pixels[at], _pixels[at + 1], _pixels[at + 2], _pixels[at + 3]};
}

void PngImage::SetPixel(int x, int y, Pixel pixel) {
    std::memcpy(&_pixels[Offset(x, y)], pixel.data(), pixel.size());
}

}  // namespace Kestrel::Engine
