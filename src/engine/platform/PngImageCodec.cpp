// PngImage's PNG encoding and decoding, through libpng.

#include "engine/platform/PngImage.h"

#include <png.h>

namespace Kestrel::Engine {

namespace {

// Lets callers pass no error string; the returned false suits LoadPng(), while EncodePng() ignores
// it.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::vector<std::uint8_t> PngImage::EncodePng(std::string* error) const {
    // An empty result means failure, and PNG has no form for a picture with zero width or height.
    if (_width == 0 || _height == 0) {
        Fail(error, "a picture without pixels cannot be encoded");
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, _pixels.data(), 0, nullptr)) {
        Fail(error, image.message);
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    // Size goes in as the room available and comes back as the bytes written. The row stride of 0
    // tells libpng that rows are packed without gaps, as they are in _pixels.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr)) {
        Fail(error, image.message);
        png_image_free(&image);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

bool PngImage::LoadPng(std::span<const std::uint8_t> bytes, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // This reads the header, which gives the width and height before any pixel is decoded.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Fail(error, std::string("not a PNG picture: ") + image.message);
        png_image_free(&image);
        return false;
    }
    // Checked before the buffer is allocated, so the largest one is 16384 * 16384 * 4 bytes, or 1
    // GiB.
    if (image.width > kMaxSide || image.height > kMaxSide) {
        Fail(error, "the picture is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                        ", larger than " + std::to_string(kMaxSide) + " on a side");
        // The read was begun but will not be finished, so libpng's state has to be released here.
        png_image_free(&image);
        return false;
    }
    // Beginning the read set the format to the file's own; this asks for conversion to 8-bit RGBA.
    // It must come before PNG_IMAGE_SIZE, which depends on it: 3 x 2 pixels need 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Fail(error, std::string("damaged PNG picture: ") + image.message);
        png_image_free(&image);
        return false;
    }
    // The members change only after decoding has succeeded, so a failed load keeps the old
    // picture.
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _pixels = std::move(pixels);
    return true;
}

}  // namespace Kestrel::Engine
