// Buttons and the swipe detector read the same touches, as on a phone: a tap
// on a button clicks it and never swipes; a drag that starts on a button is
// a swipe and not a click.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/TouchInput.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/movement/SwipeDetector.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Vec2;

class ButtonsAndSwipesTest : public ::testing::Test {
protected:
    ButtonsAndSwipesTest() {
        Engine::SceneNode* canvas = loop.Scene().CreateNode("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::SceneNode* node = canvas->CreateChild("Restart");
        auto* rect = node->AddComponent<Engine::RectTransform>();
        rect->sizeDelta = {200, 200};  // the middle of the screen: (440..640, 860..1060)
        button = node->AddComponent<Engine::Button>();
        button->onClick.Subscribe([this] { ++clicks; });
        auto* detector = loop.Scene().CreateNode("Swipe")->AddComponent<SwipeDetector>();
        detector->SetSwipeDetectDistancePixels(300);
        detector->onSwipe.Subscribe([this](Engine::Vec2i, MoveDirection direction) { swipes.push_back(direction); });
        loop.Frames(1);
    }

    void Touch(Vec2 from, Vec2 to) {
        Engine::TouchInput& input = loop.Loop().Input();
        input.Press(from);
        loop.Frames(1);
        input.MoveTo(to);
        loop.Frames(1);
        input.Release(to);
        loop.Frames(1);
    }

    Testing::TestLoop loop;
    Engine::Button* button;
    int clicks = 0;
    std::vector<MoveDirection> swipes;
};

TEST_F(ButtonsAndSwipesTest, ATapOnAButtonClicksItAndDoesNotSwipe) {
    Touch({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(swipes.empty());
}

TEST_F(ButtonsAndSwipesTest, ADragFromAButtonToElsewhereSwipesAndDoesNotClick) {
    Touch({540, 960}, {540, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(swipes, (std::vector<MoveDirection>{MoveDirection::Down}));
}

TEST_F(ButtonsAndSwipesTest, ASwipeAwayFromTheButtonsClicksNothing) {
    Touch({200, 300}, {700, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(swipes, (std::vector<MoveDirection>{MoveDirection::Right}));
}

}  // namespace
}  // namespace Kestrel
