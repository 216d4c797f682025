/*
 * Finds a sprite's look by name, the first match winning, and works out its corner radius from
 * that entry.
 */
#include "game/app/Theme.h"

#include <algorithm>

namespace Kestrel {

const SpriteLook& Theme::Sprite(std::string_view name) const {
    static const SpriteLook kPlain;
    if (name.empty()) return kPlain;
    for (const SpriteLook& sprite : sprites)
        if (sprite.name == name) return sprite;
    return otherSprites;
}

float Theme::CornerRadius(std::string_view name, float width, float height, float scale) const {
    const SpriteLook& sprite = Sprite(name);
    const float radius = std::min(width, height) * sprite.cornerShare;
    // The limit is scaled to pixels before comparing: 200 by 100 with share 0.5, limit 20 and
    // scale 2 gives min(50, 40) = 40.
    return sprite.cornerLimit > 0 ? std::min(radius, sprite.cornerLimit * scale) : radius;
}

}  // namespace Kestrel
