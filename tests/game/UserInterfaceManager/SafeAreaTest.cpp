// The safe area's anchors for plain and notched screens, and a screen without size.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/UserInterfaceManager/SafeArea.h"
#include "support/MathAssertions.h"
#include "support/TestLoop.h"

namespace Kestrel::UserInterfaceManager {
namespace {

using Engine::Vec2;
using Testing::Near;

// One row of the table below: screen size and safe area go in as pixels, and the expected anchors
// are shares from 0 to 1. The name only labels a failure.
struct SafeAreaCase {
    const char* name;
    int width;
    int height;
    // Given as x, y, width and height, not as two corners: in the landscape row 120 + 2280 = 2400
    // reaches the right edge and 60 + 1020 = 1080 the top.
    Engine::PixelRect safeArea;
    Vec2 anchorMin;
    Vec2 anchorMax;
};

class SafeAreaTest : public ::testing::Test {
protected:
    // Builds a canvas with one stretched child that carries the SafeArea, and hands back the
    // child's rectangle. Set the screen before the first frame that follows, because the anchors
    // are written in that frame and not again.
    Engine::RectTransform* Panel() {
        Engine::SceneNode* canvas = loop.Scene().CreateNode("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::SceneNode* node = canvas->CreateChild("SafeArea");
        auto* rect = node->AddComponent<Engine::RectTransform>();
        // Puts the anchors at 0,0 and 1,1, the values that the test with a 0 x 0 screen expects to
        // find untouched.
        rect->Stretch();
        node->AddComponent<SafeArea>();
        return rect;
    }

    Testing::TestLoop loop;
};

TEST_F(SafeAreaTest, TheAnchorsSpanTheSafeAreaAsShareOfTheScreen) {
    const SafeAreaCase cases[] = {
        {"the whole screen", 1080, 2400, {0, 0, 1080, 2400}, {0, 0}, {1, 1}},
        {"a notch of 100 pixels at the top", 1080, 2400, {0, 0, 1080, 2300}, {0, 0}, {1, 2300.0f / 2400}},
        {"a notch on the left and a bar at the bottom, in landscape", 2400, 1080, {120, 60, 2280, 1020},
         {0.05f, 60.0f / 1080}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a loop of its own, so no screen setting or node carries over from the row
        // before.
        Testing::TestLoop fresh;
        fresh.Loop().Screen().SetSize(c.width, c.height);
        fresh.Loop().Screen().SetSafeArea(c.safeArea);
        Engine::SceneNode* node = fresh.Scene().CreateNode("SafeArea");
        auto* rect = node->AddComponent<Engine::RectTransform>();
        auto* safeArea = node->AddComponent<SafeArea>();
        fresh.Frames(1);
        EXPECT_TRUE(Near(rect->anchorMin, c.anchorMin));
        EXPECT_TRUE(Near(rect->anchorMax, c.anchorMax));
        EXPECT_EQ(safeArea->Area().height, c.safeArea.height);
    }
}

TEST_F(SafeAreaTest, ThePanelThenCoversTheSafeAreaInPixels) {
    loop.Loop().Screen().SetSize(1080, 2400);
    loop.Loop().Screen().SetSafeArea({0, 80, 1080, 2220});
    Engine::RectTransform* panel = Panel();
    loop.Frames(2);
    const Engine::PixelRect& pixels = panel->PixelRectangle();
    Engine::UiSystem::Of(loop.Loop()).Layout();
    // The anchors 80 / 2400 and 2300 / 2400 have to lead back to a bottom edge at 80 and a height
    // of 2220. The shares are rounded floats, hence the tolerance.
    EXPECT_NEAR(pixels.y, 80, 1e-2f);
    EXPECT_NEAR(pixels.height, 2220, 1e-2f);
    EXPECT_NEAR(pixels.width, 1080, 1e-2f);
}

TEST_F(SafeAreaTest, AScreenWithoutSizeKeepsTheAnchorsAndWarns) {
    Engine::LogCapture log;
    loop.Loop().Screen().SetSize(0, 0);
    Engine::RectTransform* panel = Panel();
    loop.Frames(1);
    // A share of a screen 0 pixels wide would be 0 / 0, which is NaN in floating point.
    EXPECT_FALSE(std::isnan(panel->anchorMax.x) || std::isnan(panel->anchorMax.y));
    EXPECT_TRUE(Near(panel->anchorMin, {0, 0}));
    EXPECT_TRUE(Near(panel->anchorMax, {1, 1}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "SafeArea on Canvas/SafeArea: the screen is 0 x 0 pixels; the anchors stay as they are"));
}

TEST_F(SafeAreaTest, TheAnchorsAreSetOnceAtTheFirstFrame) {
    loop.Loop().Screen().SetSize(1080, 2400);
    Engine::RectTransform* panel = Panel();
    loop.Frames(1);
    // Applied now, this area would pull the upper anchor down to 2300 / 2400, about 0.958; the 1
    // expected below shows that it is ignored.
    loop.Loop().Screen().SetSafeArea({0, 0, 1080, 2300});
    loop.Frames(3);
    EXPECT_TRUE(Near(panel->anchorMax, {1, 1}));
}

}  // namespace
}  // namespace Kestrel::UserInterfaceManager
