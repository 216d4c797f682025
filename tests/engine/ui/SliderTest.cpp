// A slider keeps its value in its range and shows it with its fill and handle.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Kestrel::UiTesting {
namespace {

class SliderTest : public UiFixture {
protected:
    SliderTest() {
        // A 400-wide bar; its fill stretches from the left; the handle is a 40-wide knob.
        bar = AddRect(*canvasNode, "Bar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 40}});
        fill = AddRect(bar->GetNode(), "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {}});
        handle = AddRect(bar->GetNode(), "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {40, 0}});
        slider = bar->GetNode().AddComponent<Engine::Slider>();
        slider->SetRects(fill, handle);
    }

    Engine::RectTransform* bar;
    Engine::RectTransform* fill;
    Engine::RectTransform* handle;
    Engine::Slider* slider = nullptr;
};

TEST_F(SliderTest, TheValueStaysInTheRangeAndEveryChangeIsReported) {
    std::vector<float> reported;
    slider->onValueChanged.Subscribe([&](float value) { reported.push_back(value); });
    slider->SetRange(10, 20);
    slider->SetValue(15);
    slider->SetValue(25);
    slider->SetValue(25);  // no change: not reported
    slider->SetValue(-3);
    slider->SetValue(NAN);
    EXPECT_EQ(reported, (std::vector<float>{10, 15, 20, 10}));
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(slider->NormalizedValue(), 0);
}

TEST_F(SliderTest, TheFillAndTheHandleShowTheValuesShareOfTheWidth) {
    slider->SetValue(0.25f);
    Ui().Layout();
    // The bar spans x 340..740 on the reference screen.
    EXPECT_TRUE(SameRect(fill->PixelRectangle(), {340, 940, 100, 40}));
    EXPECT_NEAR(handle->PixelRectangle().x + handle->PixelRectangle().width / 2, 440, 1e-3f);
}

TEST(ImageFillTest, TheFillAmountIsKeptBetweenNoneAndAll) {
    Engine::Image image;
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount, 1);
    image.SetFillAmount(-1);
    EXPECT_EQ(image.fillAmount, 0);
    image.SetFillAmount(NAN);
    EXPECT_EQ(image.fillAmount, 0);
}

}  // namespace
}  // namespace Kestrel::UiTesting
