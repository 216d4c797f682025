// The interface's per-frame cost: the layout pass and the draw list of a
// canvas with 500 elements (panels, images, labels and buttons, four deep).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace Kestrel::Engine;

constexpr int kElements = 500;

// 25 panels of 4 rows, each row an image with a label and a button with an icon: 1 + 4 * 4 + ... per panel.
void BuildCanvas(FrameLoop& loop) {
    SceneNode* root = loop.ActiveScene().CreateNode("Canvas");
    root->AddComponent<Canvas>();
    int made = 0;
    // Each element made here raises the count; the canvas root is created outside and is not
    // counted.
    auto add = [&made](SceneNode& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax) {
        SceneNode* node = parent.CreateChild(name);
        auto* rect = node->AddComponent<RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->sizeDelta = {-8, -8};
        ++made;
        return node;
    };
    // The limit is tested only before a panel or a row begins, and a row adds four elements. 29
    // full panels of 17 make 493, then a thirtieth with two rows ends the loop at 502.
    for (int p = 0; made < kElements; ++p) {
        // Panels fill a 5 x 5 grid column by column: p = 7 gives x = 0.2, y = 0.4. From p = 25 on
        // the positions repeat, so those panels lie over the first column.
        const float y = static_cast<float>(p % 5) / 5;
        const float x = static_cast<float>(p / 5 % 5) / 5;
        SceneNode* panel = add(*root, "Panel", {x, y}, {x + 0.2f, y + 0.2f});
        panel->AddComponent<Image>()->sprite = "panel";
        for (int r = 0; r < 4 && made < kElements; ++r) {
            // Rows split the panel into quarters from anchor 1 downwards: r = 1 spans 0.5 to 0.75.
            const float top = 1 - 0.25f * static_cast<float>(r);
            SceneNode* row = add(*panel, "Row", {0, top - 0.25f}, {1, top});
            row->AddComponent<Image>();
            add(*row, "Label", {0, 0}, {0.6f, 1})->AddComponent<TextLabel>()->SetText("Level 12");
            SceneNode* button = add(*row, "Button", {0.6f, 0}, {1, 1});
            button->AddComponent<Image>()->sprite = "button-round";
            button->AddComponent<Button>();
            add(*button, "Icon", {0.2f, 0.2f}, {0.8f, 0.8f})->AddComponent<Image>()->sprite = "icon-skip";
        }
    }
}

void LayoutOf500Elements(benchmark::State& state) {
    FrameLoop loop;
    BuildCanvas(loop);
    // One step runs before timing starts, so its work on the new nodes is not measured.
    loop.StepFixed();
    UiSystem& ui = UiSystem::Of(loop);
    // Nothing changes between passes, so this times repeated layout of an unchanged canvas.
    for (auto _ : state) ui.Layout();
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(LayoutOf500Elements)->Unit(benchmark::kMicrosecond);

void LayoutAndDrawListOf500Elements(benchmark::State& state) {
    FrameLoop loop;
    BuildCanvas(loop);
    loop.StepFixed();
    UiSystem& ui = UiSystem::Of(loop);
    // Passing the size to DoNotOptimize() keeps the compiler from treating the result as unused.
    for (auto _ : state) benchmark::DoNotOptimize(ui.BuildDrawList().screen.size());
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(LayoutAndDrawListOf500Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
