/*
 * Sets up a 1080 x 1920 screen with one canvas and turns short layout lists into nodes below it. A
 * test builds its rectangles with AddRect, has them placed by Ui().Layout() or by running frames,
 * and compares the pixels with SameRect. The loop ties these together, as its scene holds the
 * nodes and its screen gives the size.
 */
#pragma once

// A frame loop with one canvas and helpers that build rectangles under it in code.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/ScreenInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestLoop.h"

namespace Kestrel::UiTesting {

// The order of the fields matters, because tests fill them by position. A size written as {} is
// zero, which suits a rectangle that just fills its anchors; only a size left out keeps 100 x 100.
struct RectLayout {
    Engine::Vec2 anchorMin{0.5f, 0.5f};
    Engine::Vec2 anchorMax{0.5f, 0.5f};
    Engine::Vec2 pivot{0.5f, 0.5f};
    Engine::Vec2 position{};
    Engine::Vec2 size{100, 100};
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        loop.Loop().Screen().SetSize(1080, 1920);
        canvasNode = loop.Scene().CreateNode("Canvas");
        canvas = canvasNode->AddComponent<Engine::Canvas>();
    }

    Engine::UiSystem& Ui() { return Engine::UiSystem::Of(loop.Loop()); }

    static Engine::RectTransform* AddRect(Engine::SceneNode& parent, std::string name, const RectLayout& layout) {
        Engine::SceneNode* node = parent.CreateChild(std::move(name));
        auto* rect = node->AddComponent<Engine::RectTransform>();
        rect->anchorMin = layout.anchorMin;
        rect->anchorMax = layout.anchorMax;
        rect->pivot = layout.pivot;
        rect->anchoredPosition = layout.position;
        rect->sizeDelta = layout.size;
        return rect;
    }

    Testing::TestLoop loop;
    Engine::SceneNode* canvasNode;
    Engine::Canvas* canvas;
};

inline ::testing::AssertionResult SameRect(const Engine::PixelRect& actual, const Engine::PixelRect& expected,
                                           float tolerance = 1e-3f) {
    // A NaN makes the comparison it takes part in false, so a rectangle with one counts as
    // different.
    const bool near = std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
                      std::fabs(actual.width - expected.width) <= tolerance &&
                      std::fabs(actual.height - expected.height) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.width << " x "
                                         << actual.height << ") is not (" << expected.x << ", " << expected.y << ", "
                                         << expected.width << " x " << expected.height << ")";
}

}  // namespace Kestrel::UiTesting
