#pragma once

// The colours of what a front-end draws over the board beside the scene's own
// interface: buttons, their texts and shadows, the hint's text, the banner at
// the end of a level, the footer. Part of the game's theme (Theme); the
// scene's canvas paints its buttons in the same button colour.

#include "engine/data/StructDescription.h"
#include "engine/math/Rgba.h"

namespace Kestrel {

struct InterfaceLook {
    Engine::Rgba button;
    Engine::Rgba buttonPressed;
    Engine::Rgba text;
    Engine::Rgba shadow;
    Engine::Rgba banner;
    Engine::Rgba bannerText;
    Engine::Rgba footerText;

    static void Describe(Engine::StructDescription<InterfaceLook>& type) {
        type.Field("button", &InterfaceLook::button);
        type.Field("buttonPressed", &InterfaceLook::buttonPressed);
        type.Field("text", &InterfaceLook::text);
        type.Field("shadow", &InterfaceLook::shadow);
        type.Field("banner", &InterfaceLook::banner);
        type.Field("bannerText", &InterfaceLook::bannerText);
        type.Field("footerText", &InterfaceLook::footerText);
    }
};

}  // namespace Kestrel
