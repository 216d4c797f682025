// PngImage's PNG encoding and decoding in the browser build, which has no
// libpng: both refuse and say so, so a caller that saves or loads a picture
// reports the failure instead of writing an empty file. The game itself
// keeps no pictures.

#include "engine/platform/PngImage.h"

namespace Kestrel::Engine {

namespace {

constexpr const char* kNoCodec = "PNG pictures are not available in the browser build (it has no libpng)";

}  // namespace

std::vector<std::uint8_t> PngImage::EncodePng(std::string* error) const {
    if (error) *error = kNoCodec;
    return {};
}

bool PngImage::LoadPng(std::span<const std::uint8_t>, std::string* error) {
    if (error) *error = kNoCodec;
    return false;
}

}  // namespace Kestrel::Engine
