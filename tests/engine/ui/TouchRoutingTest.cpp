// Touches reach buttons as on a phone: the topmost interactable button under
// a touch is pressed, and clicked when the touch also ends inside it.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/TouchInput.h"
#include "engine/ui/Button.h"

namespace Kestrel::UiTesting {
namespace {

using Engine::Vec2;

// Touches are given in screen pixels with y upwards and are routed when a frame runs, so the tests
// run a frame after each step of a touch.
class TouchRoutingTest : public UiFixture {
protected:
    TouchRoutingTest() {
        // 200 x 200 in the middle of the reference screen: (440..640, 860..1060).
        button = AddButton("Button", {});
        button->onClick.Subscribe([this] { ++clicks; });
        // One frame lays the button out, so that the first press finds it in its place.
        loop.Frames(1);
    }

    // The position is an offset from the canvas's middle. A button added later is a later sibling
    // and lies above the earlier ones.
    Engine::Button* AddButton(const char* name, Engine::Vec2 position) {
        auto* rect = AddRect(*canvasNode, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {200, 200}});
        return rect->GetNode().AddComponent<Engine::Button>();
    }
    Engine::TouchInput& Input() { return loop.Loop().Input(); }
    // Press and release go into separate frames, so the routing sees the finger down before it is
    // lifted.
    void Tap(Vec2 at) {
        Input().Press(at);
        loop.Frames(1);
        Input().Release(at);
        loop.Frames(1);
    }

    Engine::Button* button;
    int clicks = 0;
};

TEST_F(TouchRoutingTest, ATapInsideClicksOnce) {
    Input().Press({540, 960});
    loop.Frames(1);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(Ui().PressedButton(), button);
    EXPECT_EQ(clicks, 0);  // not before the finger is lifted
    Input().Release({545, 955});
    loop.Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    // Further frames without input must not repeat the click.
    loop.Frames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchRoutingTest, ADragThatLeavesTheButtonDoesNotClick) {
    Input().Press({540, 960});
    loop.Frames(1);
    // At y 400 the finger is below the button's lower edge at 860, but still down.
    Input().MoveTo({540, 400});
    loop.Frames(1);
    EXPECT_FALSE(button->IsPressed());  // shown released while the finger is outside
    Input().Release({540, 400});
    loop.Frames(1);
    EXPECT_EQ(clicks, 0);
}

// Leaving does not give up the press: the button shows as pressed again once the finger is back,
// and the place of the release decides.
TEST_F(TouchRoutingTest, ADragThatLeavesAndComesBackStillClicks) {
    Input().Press({540, 960});
    loop.Frames(1);
    Input().MoveTo({540, 400});
    loop.Frames(1);
    Input().MoveTo({560, 980});
    loop.Frames(1);
    EXPECT_TRUE(button->IsPressed());
    Input().Release({560, 980});
    loop.Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchRoutingTest, ATouchThatBeginsOutsideClicksNothingWhereItEnds) {
    Input().Press({100, 100});
    loop.Frames(1);
    Input().MoveTo({540, 960});
    loop.Frames(1);
    Input().Release({540, 960});
    loop.Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchRoutingTest, ACancelledTouchClicksNothing) {
    Input().Press({540, 960});
    loop.Frames(1);
    Input().Cancel();
    loop.Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(TouchRoutingTest, TheTopmostInteractableButtonGetsThePress) {
    // Moved by 50, this button spans x 490 to 690 and overlaps the first one, 440 to 640, so a tap
    // at x 600 is over both.
    Engine::Button* above = AddButton("Above", {50, 0});  // later sibling: drawn on top
    int aboveClicks = 0;
    above->onClick.Subscribe([&] { ++aboveClicks; });
    Tap({600, 960});  // over both
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(clicks, 0);

    above->SetInteractable(false);
    Tap({600, 960});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(clicks, 1);  // the one below, now the topmost interactable

    // It is made interactable again below, so only its inactive node lets the tap through to the
    // other button.
    above->GetNode().SetActive(false);
    above->SetInteractable(true);
    Tap({600, 960});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchRoutingTest, AButtonMadeNonInteractableOrHiddenDuringThePressDoesNotClick) {
    Input().Press({540, 960});
    loop.Frames(1);
    // The change comes after the press has been routed, so whether the button may click has to be
    // decided at the end of the touch as well.
    button->SetInteractable(false);
    Input().Release({540, 960});
    loop.Frames(1);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    Input().Press({540, 960});
    loop.Frames(1);
    button->GetNode().SetActive(false);
    Input().Release({540, 960});
    loop.Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchRoutingTest, ButtonsAreHitWhereTheyAreOnThisScreen) {
    loop.Loop().Screen().SetSize(540, 960);  // the button is now (220..320, 430..530)
    // The old centre is now the screen's top right corner, so a click here would mean that an
    // outdated rectangle was used.
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Kestrel::UiTesting
