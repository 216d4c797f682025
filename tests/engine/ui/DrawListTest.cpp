// The draw list a front-end reads: what is drawn, in which order, with what.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/platform/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WorldTextLabel.h"
#include "support/MathAssertions.h"

namespace Kestrel::UiTesting {
namespace {

using Engine::Rgba;
using Engine::UiDrawItem;

// Reads only the screen items; world items are kept in a separate list.
std::vector<std::string> NamesInOrder(const Engine::DrawList& list) {
    std::vector<std::string> names;
    for (const auto& item : list.screen) names.push_back(item.node->GetName());
    return names;
}

class DrawListTest : public UiFixture {};

TEST_F(DrawListTest, CanvasesDrawInSortingOrderAndNodesParentFirstInChildOrder) {
    Engine::SceneNode* overlayNode = loop.Scene().CreateNode("Overlay");
    overlayNode->AddComponent<Engine::Canvas>()->sortingOrder = 1;
    // Veil is created before the nodes of the other canvas but must be drawn after them, so
    // creation order cannot explain the result.
    AddRect(*overlayNode, "Veil", {})->GetNode().AddComponent<Engine::Image>();
    canvas->sortingOrder = 0;

    auto* back = AddRect(*canvasNode, "Back", {});
    back->GetNode().AddComponent<Engine::Image>();
    AddRect(back->GetNode(), "BackChild", {})->GetNode().AddComponent<Engine::Image>();
    AddRect(*canvasNode, "Front", {})->GetNode().AddComponent<Engine::TextLabel>();
    // Two ways to be left out of the list: this node is inactive, while the next one is active but
    // has its image disabled.
    auto* hidden = AddRect(*canvasNode, "Hidden", {});
    hidden->GetNode().AddComponent<Engine::Image>();
    hidden->GetNode().SetActive(false);
    auto* disabled = AddRect(*canvasNode, "Disabled", {});
    disabled->GetNode().AddComponent<Engine::Image>()->SetEnabled(false);

    const Engine::DrawList& list = Ui().BuildDrawList();
    // BackChild follows its parent directly, ahead of Front, because a node's whole subtree is
    // listed before its next sibling.
    EXPECT_EQ(NamesInOrder(list), (std::vector<std::string>{"Back", "BackChild", "Front", "Veil"}));

    // Now below the other canvas's 0, so the overlay's items move to the start when the list is
    // built again. The order within each canvas does not change.
    overlayNode->GetComponent<Engine::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(NamesInOrder(Ui().BuildDrawList()), (std::vector<std::string>{"Veil", "Back", "BackChild", "Front"}));
}

TEST_F(DrawListTest, ItemsCarryPixelsSpritesFillsAndTextsAtTheScreensScale) {
    // The screen is half as wide as the reference, so layout units turn into half as many pixels.
    loop.Loop().Screen().SetSize(540, 960);
    auto* gauge = AddRect(*canvasNode, "Gauge", {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 60}});
    auto* image = gauge->GetNode().AddComponent<Engine::Image>();
    image->sprite = "bar";
    image->color = {0.2f, 0.4f, 0.6f, 0.8f};
    image->fillMethod = Engine::FillMethod::Radial;
    image->SetFillAmount(0.25f);
    auto* label = AddRect(*canvasNode, "Label", {})->GetNode().AddComponent<Engine::TextLabel>();
    label->SetText("Level 7");
    label->fontSize = 72;
    label->alignment = Engine::TextAlignment::TopLeft;

    const Engine::DrawList& list = Ui().BuildDrawList();
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(list.screen.size(), 2u);
    const UiDrawItem& bar = list.screen[0];
    EXPECT_EQ(bar.kind, UiDrawItem::Kind::Image);
    // Position (100, 200) and size (400, 60) are each halved.
    EXPECT_TRUE(SameRect(bar.rect, {50, 100, 200, 30}));
    EXPECT_EQ(bar.sprite, "bar");
    // Colour and fill are passed on as they were set; only lengths follow the screen's scale.
    EXPECT_TRUE(Testing::Near(bar.color, image->color));
    EXPECT_EQ(bar.fillMethod, Engine::FillMethod::Radial);
    EXPECT_EQ(bar.fillAmount, 0.25f);
    const UiDrawItem& text = list.screen[1];
    EXPECT_EQ(text.kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(text.text, "Level 7");
    EXPECT_EQ(text.fontSize, 36);  // half the reference width: half the size
    EXPECT_EQ(text.alignment, Engine::TextAlignment::TopLeft);
}

TEST_F(DrawListTest, AButtonTintsTheImagesOnItsNode) {
    auto* rect = AddRect(*canvasNode, "Button", {});
    auto* image = rect->GetNode().AddComponent<Engine::Image>();
    auto* button = rect->GetNode().AddComponent<Engine::Button>();
    // An image is white unless told otherwise, and an idle button leaves it that way.
    EXPECT_TRUE(Testing::Near(Ui().BuildDrawList().screen[0].color, Rgba::White()));
    button->SetInteractable(false);
    // The tint multiplies the image's colour, so over white the result is the tint itself.
    EXPECT_TRUE(Testing::Near(Ui().BuildDrawList().screen[0].color, button->disabledTint));
    button->SetInteractable(true);
    // The press lands on the button, but it takes effect only when the loop steps a frame, so the
    // list must be built after that.
    loop.Loop().Input().Press({540, 960});
    loop.Frames(1);
    EXPECT_TRUE(Testing::Near(Ui().BuildDrawList().screen[0].color, button->pressedTint * image->color));
}

TEST_F(DrawListTest, SpritesAndWorldTextsAreListedAtTheirWorldPlacement) {
    Engine::SceneNode* board = loop.Scene().CreateNode("Board");
    board->SetLocalPosition({1, 0, 2});
    Engine::SceneNode* marker = board->CreateChild("Marker");
    marker->SetLocalPosition({0, 1, 0});
    marker->AddComponent<Engine::SpriteRenderer>()->sprite = "ring";
    marker->AddComponent<Engine::WorldTextLabel>()->SetText("3");

    const Engine::DrawList& list = Ui().BuildDrawList();
    // Both components sit on the same node, yet each adds an item of its own.
    ASSERT_EQ(list.world.size(), 2u);
    EXPECT_EQ(list.world[0].kind, Engine::WorldDrawItem::Kind::Sprite);
    EXPECT_EQ(list.world[0].sprite, "ring");
    // The board's (1, 0, 2) plus the marker's local (0, 1, 0): world items carry the composed
    // position, not the local one.
    EXPECT_TRUE(Testing::Near(list.world[0].position, {1, 1, 2}));
    EXPECT_EQ(list.world[1].kind, Engine::WorldDrawItem::Kind::Text);
    EXPECT_EQ(list.world[1].text, "3");
}

}  // namespace
}  // namespace Kestrel::UiTesting
