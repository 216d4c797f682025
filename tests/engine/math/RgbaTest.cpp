/*
 * Checks colour arithmetic and interpolation on float channels, with a tolerance wherever decimals
 * have no exact float form.
 */
#include "engine/math/Rgba.h"

#include <gtest/gtest.h>

#include "support/MathAssertions.h"

namespace Kestrel::Engine {
namespace {

using Testing::Near;

TEST(RgbaTest, ArithmeticTintAndBytes) {
    const Rgba a{0.2f, 0.4f, 0.6f, 1};
    EXPECT_TRUE(Near(a + Rgba{0.1f, 0.1f, 0.1f, 0}, {0.3f, 0.5f, 0.7f, 1}));
    EXPECT_TRUE(Near(a * 0.5f, {0.1f, 0.2f, 0.3f, 0.5f}));
    EXPECT_TRUE(Near(a * Rgba{0.5f, 0, 1, 0.5f}, {0.1f, 0, 0.6f, 0.5f}));
    // Bytes are divided by 255, so 51 gives 0.2, and the alpha left out comes back as 1.
    EXPECT_TRUE(Near(Rgba::FromBytes(255, 0, 51), {1, 0, 0.2f, 1}));
    EXPECT_EQ(Rgba::Red().WithAlpha(0.25f), (Rgba{1, 0, 0, 0.25f}));
}

TEST(RgbaTest, LerpClampsT) {
    EXPECT_TRUE(Near(Rgba::Lerp(Rgba::Black(), Rgba::White(), 0.25f), {0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(Rgba::Lerp(Rgba::Clear(), Rgba::White(), 2), Rgba::White());
    EXPECT_EQ(Rgba::Lerp(Rgba::Clear(), Rgba::White(), -1), Rgba::Clear());
    // Clear is zero in each channel, so going twice the way to 0.5 lands on 1.
    EXPECT_TRUE(Near(Rgba::LerpUnclamped(Rgba::Clear(), Rgba{0.5f, 0.5f, 0.5f, 0.5f}, 2), Rgba::White()));
}

}  // namespace
}  // namespace Kestrel::Engine
