#pragma once

// What a front-end draws of the interface and of the scene's sprites and 3D texts, in order.

#include <string_view>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/TextAlignment.h"

namespace Kestrel::Engine {

class SceneNode;

// One image or text of a canvas, in screen pixels (origin bottom left, y up).
// Strings view the components' own storage: valid until the scene changes,
// so a front-end draws the list in the frame it was built.
struct UiDrawItem {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    const SceneNode* node = nullptr;
    PixelRect rect{};
    // The pivot in pixels and the turn about it, degrees counter-clockwise:
    // the z rotations of the node and of its interface ancestors added up.
    Vec2 pivot{};
    float rotation = 0;
    Rgba color = Rgba::White();  // an image's colour already carries its button's tint
    // Image:
    std::string_view sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    // Text:
    std::string_view text;
    float fontSize = 0;  // pixels
    TextAlignment alignment = TextAlignment::Center;
};

// A sprite or 3D text standing in the scene, at its node's world placement.
struct WorldDrawItem {
    enum class Kind { Sprite, Text };

    Kind kind = Kind::Sprite;
    const SceneNode* node = nullptr;
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
    Rgba color = Rgba::White();
    std::string_view sprite;
    std::string_view text;
    float fontSize = 0;  // world units
    TextAlignment alignment = TextAlignment::Center;
};

struct DrawList {
    // Canvases in sorting order, each depth first in child order: later items on top.
    std::vector<UiDrawItem> screen;
    // Hierarchy order; a front-end sorts them by depth as its camera sees them.
    std::vector<WorldDrawItem> world;

    void Clear() {
        screen.clear();
        world.clear();
    }
};

}  // namespace Kestrel::Engine
