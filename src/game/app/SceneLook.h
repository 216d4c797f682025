#pragma once

// The colours of the board's world as the 3D renderers draw it: the sky
// behind it, the haze it fades into, the light on it and the surfaces the
// board is built of. Part of the game's theme (Theme).

#include "engine/data/StructDescription.h"
#include "engine/math/Rgba.h"

namespace Kestrel {

struct SceneLook {
    // The gradient behind the board, and the page's background before the first frame.
    Engine::Rgba skyTop;
    Engine::Rgba skyBottom;
    // What the world fades into away from the board, so the floor has no edge.
    Engine::Rgba haze;
    // Ambient light from above and bounced from below, the sun's light, its highlights.
    Engine::Rgba skyLight;
    Engine::Rgba bounceLight;
    Engine::Rgba sunLight;
    Engine::Rgba highlight;
    // The ground tiles in a checkerboard, so cells can be counted; the kerb
    // under them; the floor the board stands on.
    Engine::Rgba groundLight;
    Engine::Rgba groundDark;
    Engine::Rgba kerb;
    Engine::Rgba floor;

    static void Describe(Engine::StructDescription<SceneLook>& type) {
        type.Field("skyTop", &SceneLook::skyTop);
        type.Field("skyBottom", &SceneLook::skyBottom);
        type.Field("haze", &SceneLook::haze);
        type.Field("skyLight", &SceneLook::skyLight);
        type.Field("bounceLight", &SceneLook::bounceLight);
        type.Field("sunLight", &SceneLook::sunLight);
        type.Field("highlight", &SceneLook::highlight);
        type.Field("groundLight", &SceneLook::groundLight);
        type.Field("groundDark", &SceneLook::groundDark);
        type.Field("kerb", &SceneLook::kerb);
        type.Field("floor", &SceneLook::floor);
    }
};

}  // namespace Kestrel
