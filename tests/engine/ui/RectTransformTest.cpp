// Which rectangle a touch falls in: rectangles that share an edge never both
// take a touch on it, so a tap between two buttons presses one of them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"

namespace Kestrel::UiTesting {
namespace {

using Engine::Vec2;

// Four 100 x 100 rectangles meeting at the middle of the 1080 x 1920 screen,
// (540, 960): x from 440 to 640, y from 860 to 1060.
class RectTransformTest : public UiFixture {
protected:
    RectTransformTest() {
        for (const auto& [name, pivot] : {std::pair{"LowerLeft", Vec2{1, 1}}, std::pair{"LowerRight", Vec2{0, 1}},
                                          std::pair{"UpperLeft", Vec2{1, 0}}, std::pair{"UpperRight", Vec2{0, 0}}})
            rects.push_back(AddRect(*canvasNode, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, pivot, {}, {100, 100}}));
        Ui().Layout();
    }

    std::vector<std::string> Holding(Vec2 touch) const {
        std::vector<std::string> names;
        for (const Engine::RectTransform* rect : rects)
            if (rect->Contains(touch)) names.push_back(rect->GetNode().GetName());
        return names;
    }

    std::vector<Engine::RectTransform*> rects;
};

TEST_F(RectTransformTest, ATouchOnASharedEdgeFallsInExactlyOneRectangle) {
    struct Case {
        const char* where;
        Vec2 touch;
        std::vector<std::string> holding;
    };
    const std::vector<Case> cases{
        {"inside", {500, 900}, {"LowerLeft"}},
        {"on the edge between the lower two", {540, 900}, {"LowerRight"}},
        {"on the edge between the upper two", {540, 1000}, {"UpperRight"}},
        {"on the edge between the left two", {500, 960}, {"UpperLeft"}},
        {"on the edge between the right two", {600, 960}, {"UpperRight"}},
        {"on the corner all four share", {540, 960}, {"UpperRight"}},
        {"on the outer left edge", {440, 900}, {"LowerLeft"}},
        {"on the outer bottom edge", {500, 860}, {"LowerLeft"}},
        {"on the outer right edge", {640, 900}, {}},
        {"on the outer top edge", {500, 1060}, {}},
        {"just inside the outer right edge", {639.9f, 900}, {"LowerRight"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Holding(c.touch), c.holding) << c.where;
}

TEST_F(RectTransformTest, NothingIsHeldBeforeTheFirstLayout) {
    Engine::RectTransform* late = AddRect(*canvasNode, "Late", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    EXPECT_FALSE(late->Contains({540, 960}));
    Ui().Layout();
    EXPECT_TRUE(late->Contains({540, 960}));
}

}  // namespace
}  // namespace Kestrel::UiTesting
