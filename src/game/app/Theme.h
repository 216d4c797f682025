#pragma once

// The game's look, one data asset (assets/theme.json) that every front-end
// draws with: the world's colours, the colours of what a front-end draws over
// it, how each named sprite is drawn (glyphs, corner radii) and the banner's
// text. The game reads it when it starts and hands it to its front-end; the
// web page's build writes the page's colours from the same file.
//
// Every field is meant to be given in the file: the defaults here are plain
// (clear colours, square corners, empty texts), so a field left out shows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/data/TypeDescription.h"
#include "game/app/InterfaceLook.h"
#include "game/app/SceneLook.h"
#include "game/app/SpriteLook.h"

namespace Kestrel {

class Theme : public Engine::DataAsset {
public:
    static constexpr const char* kPath = "assets/theme.json";

    // The sprites a front-end draws its own buttons, hint and banner with.
    static constexpr std::string_view kRoundButton = "button-round";
    static constexpr std::string_view kRestartIcon = "icon-restart";
    static constexpr std::string_view kSkipIcon = "icon-skip";
    static constexpr std::string_view kHintIcon = "icon-hint";
    static constexpr std::string_view kBanner = "banner";

    static void Describe(Engine::TypeDescription<Theme>& type) {
        type.Field("scene", &Theme::scene);
        type.Field("interface", &Theme::interface);
        type.Field("sprites", &Theme::sprites);
        type.Field("otherSprites", &Theme::otherSprites);
        type.Field("levelComplete", &Theme::levelComplete);
    }

    SceneLook scene;
    InterfaceLook interface;
    std::vector<SpriteLook> sprites;
    // How a sprite named but not listed is drawn; a nameless one is a plain rectangle.
    SpriteLook otherSprites;
    // The banner shown once a level's board is empty.
    std::string levelComplete;

    // How the sprite is drawn: its entry, a plain rectangle for no name,
    // otherSprites for a name not listed.
    const SpriteLook& Sprite(std::string_view name) const;
    // Its corners' radius in pixels for a rectangle of that size, `scale`
    // pixels to a canvas unit (for the corner limit).
    float CornerRadius(std::string_view sprite, float width, float height, float scale = 1) const;
};

}  // namespace Kestrel
