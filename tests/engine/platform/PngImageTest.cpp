/*
 * Checks PNG encoding by a round trip through loading, so apart from the signature pictures are
 * compared by pixels and not by bytes. A load replaces size and pixels together, or fails with a
 * message and changes nothing.
 */
#include "engine/platform/PngImage.h"

#include <gtest/gtest.h>

namespace Kestrel::Engine {
namespace {

// Width and height differ, so swapped axes would show. The blue pixel with alpha 0 would lose its
// colour if alpha were multiplied in.
PngImage Sample() {
    PngImage image(3, 2);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    image.SetPixel(1, 0, {0, 255, 0, 128});
    image.SetPixel(2, 0, {0, 0, 255, 0});
    image.SetPixel(0, 1, {10, 20, 30, 40});
    image.SetPixel(2, 1, {250, 251, 252, 253});
    return image;
}

TEST(PngImageTest, EncodedPictureLoadsBackPixelForPixel) {
    std::vector<std::uint8_t> bytes = Sample().EncodePng();
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));

    // Starts at another size, so the load has to change the dimensions too.
    PngImage loaded(2, 2);
    std::string error;
    ASSERT_TRUE(loaded.LoadPng(bytes, &error)) << error;
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Height(), 2);
    EXPECT_EQ(loaded, Sample());
}

TEST(PngImageTest, BadBytesAreRefusedAndThePictureStaysAsItWas) {
    std::vector<std::uint8_t> truncated = Sample().EncodePng();
    // Half a file still begins correctly, so the failure comes only after the signature has been
    // accepted.
    truncated.resize(truncated.size() / 2);
    std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    for (const auto& bytes : {garbage, truncated, std::vector<std::uint8_t>{}}) {
        PngImage picture(2, 2);
        picture.SetPixel(1, 1, {1, 2, 3, 4});
        const PngImage before = picture;
        std::string error;
        EXPECT_FALSE(picture.LoadPng(bytes, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(picture, before);
    }
}

TEST(PngImageTest, PictureWithoutPixelsCannotBeEncoded) {
    std::string error;
    EXPECT_TRUE(PngImage(0, 4).EncodePng(&error).empty());
    EXPECT_EQ(error, "a picture without pixels cannot be encoded");
}

}  // namespace
}  // namespace Kestrel::Engine
