#pragma once

// An RGBA picture that can be encoded as PNG and loaded from PNG bytes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Kestrel::Engine {

// A picture of 8-bit RGBA pixels, row by row from the top, that can be
// encoded as PNG and loaded from PNG bytes.
class PngImage {
public:
    using Pixel = std::array<std::uint8_t, 4>;  // r, g, b, a

    // Larger pictures are refused when loading, so a damaged or hostile file
    // cannot ask for gigabytes.
    static constexpr std::uint32_t kMaxSide = 16384;

    PngImage() = default;
    // Transparent black.
    PngImage(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Bytes() const { return _pixels; }

    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);

    // The PNG file content; empty (and why) when libpng cannot encode.
    std::vector<std::uint8_t> EncodePng(std::string* error = nullptr) const;
    // Takes the size and pixels stored in the bytes. On failure answers false,
    // says why and leaves the picture as it was.
    bool LoadPng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    bool operator==(const PngImage&) const = default;

private:
    std::size_t Offset(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Kestrel::Engine
