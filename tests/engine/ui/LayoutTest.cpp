// The layout pass: pixel rectangles from anchors, pivots, positions, sizes
// and scales, for screens of several sizes and both scale rules.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasScaleRule.h"

namespace Kestrel::UiTesting {
namespace {

using Engine::PixelRect;

// The constructor builds the three rectangles but runs no layout, so a test has to call
// Ui().Layout() after its last change and before it reads a rectangle.
class LayoutTest : public UiFixture {
protected:
    LayoutTest() {
        // A square button pinned 40 units from the top-left corner, an icon
        // over its middle half, and a panel stretched with margins of 50 and 100.
        topLeft = AddRect(*canvasNode, "TopLeft", {{0, 1}, {0, 1}, {0, 1}, {40, -40}, {160, 160}});
        // With a size of zero the icon is just its anchors' share of the button: a quarter of 160
        // is 40, so it starts at 40 + 40 = 80 and is 160 / 2 = 80 wide.
        icon = AddRect(topLeft->GetNode(), "Icon", {{0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {}, {}});
        // Between spread anchors the size is added to the parent's, so -100 leaves 1080 - 100 =
        // 980, and the middle pivot splits the margin into 50 on each side.
        panel = AddRect(*canvasNode, "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-100, -200}});
    }

    Engine::RectTransform* topLeft;
    Engine::RectTransform* icon;
    Engine::RectTransform* panel;
};

// The expected rectangles are in screen pixels, with x and y at the lower left corner and y
// growing upwards. On the reference screen the button's y is 1920 - 40 - 160 = 1720.
struct ScreenCase {
    const char* name;
    int width;
    int height;
    Engine::CanvasScaleRule rule;
    PixelRect topLeft;
    PixelRect icon;
    PixelRect panel;
};

TEST_F(LayoutTest, RectanglesFollowTheScreenThroughTheScaleRule) {
    // Only canvas units are scaled, not the screen's own edges: the button's y becomes 3040 - (40
    // + 160) * k.
    const float k = 4.0f / 3.0f;  // 1440 / 1080
    const float h = 0.5625f;      // 1080 / 1920
    const std::vector<ScreenCase> cases{
        {"the reference screen", 1080, 1920, Engine::CanvasScaleRule::MatchWidth,
         {40, 1720, 160, 160}, {80, 1760, 80, 80}, {50, 100, 980, 1720}},
        {"half the reference", 540, 960, Engine::CanvasScaleRule::MatchWidth,
         {20, 860, 80, 80}, {40, 880, 40, 40}, {25, 50, 490, 860}},
        {"a taller phone, matching width", 1440, 3040, Engine::CanvasScaleRule::MatchWidth,
         {40 * k, 3040 - 200 * k, 160 * k, 160 * k}, {80 * k, 3040 - 160 * k, 80 * k, 80 * k},
         {50 * k, 100 * k, 980 * k, 3040 - 200 * k}},
        {"a landscape window, matching height", 1920, 1080, Engine::CanvasScaleRule::MatchHeight,
         {40 * h, 1080 - 200 * h, 160 * h, 160 * h}, {80 * h, 1080 - 160 * h, 80 * h, 80 * h},
         {50 * h, 100 * h, 1920 - 100 * h, 1080 - 200 * h}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loop.Loop().Screen().SetSize(c.width, c.height);
        canvas->scaleRule = c.rule;
        Ui().Layout();
        EXPECT_TRUE(SameRect(topLeft->PixelRectangle(), c.topLeft));
        EXPECT_TRUE(SameRect(icon->PixelRectangle(), c.icon));
        EXPECT_TRUE(SameRect(panel->PixelRectangle(), c.panel));
    }
}

TEST_F(LayoutTest, ANodeScaleGrowsItsRectangleAndItsChildrenAboutItsPivot) {
    // The pivot lies at (40, 1880), so doubling 160 to 320 puts the lower edge at 1880 - 320 =
    // 1560. The icon's inset doubles too, from 40 to 80.
    topLeft->GetNode().SetLocalScale({2, 2, 1});
    Ui().Layout();
    // The pivot (the top-left corner) stays where it was.
    EXPECT_TRUE(SameRect(topLeft->PixelRectangle(), {40, 1560, 320, 320}));
    EXPECT_TRUE(SameRect(icon->PixelRectangle(), {120, 1640, 160, 160}));
}

TEST_F(LayoutTest, ALocalPositionMovesTheRectangleAsTweensOfNodesDo) {
    // The local position is added to the anchored one: x is 40 + 10 = 50 and y is 1720 - 20 =
    // 1700.
    topLeft->GetNode().SetLocalPosition({10, -20, 0});
    Ui().Layout();
    EXPECT_TRUE(SameRect(topLeft->PixelRectangle(), {50, 1700, 160, 160}));
    EXPECT_TRUE(SameRect(icon->PixelRectangle(), {90, 1740, 80, 80}));
}

TEST_F(LayoutTest, ANodeWithoutARectangleHandsItsParentsRectangleOn) {
    Engine::SceneNode* group = topLeft->GetNode().CreateChild("Group");
    Engine::RectTransform* inner = AddRect(*group, "Inner", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    Ui().Layout();
    EXPECT_TRUE(SameRect(inner->PixelRectangle(), topLeft->PixelRectangle()));
}

TEST_F(LayoutTest, AScreenWithoutSizeGivesEmptyRectanglesNotNaN) {
    loop.Loop().Screen().SetSize(0, 0);
    Ui().Layout();
    // The panel's size of -100 must vanish with the screen, giving a width of 0 and not a negative
    // one.
    const PixelRect& rect = panel->PixelRectangle();
    EXPECT_FALSE(std::isnan(rect.x) || std::isnan(rect.width));
    EXPECT_EQ(rect.width, 0);
}

TEST_F(LayoutTest, RectanglesUnderAnInactiveNodeOrCanvasAreNotLaidOut) {
    // The icon's own node stays active; switching off its parent is enough, and the panel beside
    // it is unaffected.
    topLeft->GetNode().SetActive(false);
    Ui().Layout();
    EXPECT_FALSE(icon->IsLaidOut());
    EXPECT_TRUE(panel->IsLaidOut());

    Engine::SceneNode* other = loop.Scene().CreateNode("Other");
    Engine::RectTransform* orphan = AddRect(*other, "Orphan", {});
    Ui().Layout();
    EXPECT_FALSE(orphan->IsLaidOut());  // no canvas above it
}

}  // namespace
}  // namespace Kestrel::UiTesting
