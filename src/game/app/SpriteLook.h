#pragma once

// How a front-end draws one named sprite: as a glyph filling its rectangle,
// or as a rectangle with rounded corners. Part of the game's theme (Theme).

#include <string>

#include "engine/data/StructDescription.h"

namespace Kestrel {

struct SpriteLook {
    std::string name;
    // Drawn as this text (one glyph or a few) when not empty.
    std::string glyph;
    // The corners' radius as a share of the rectangle's shorter side (0.5: a
    // circle or a pill), at most cornerLimit canvas units when that is above 0.
    float cornerShare = 0;
    float cornerLimit = 0;

    static void Describe(Engine::StructDescription<SpriteLook>& type) {
        type.Field("name", &SpriteLook::name);
        type.Field("glyph", &SpriteLook::glyph);
        type.Field("cornerShare", &SpriteLook::cornerShare);
        type.Field("cornerLimit", &SpriteLook::cornerLimit);
    }
};

}  // namespace Kestrel
