#pragma once

// What the desktop window and the web page draw over the game beside the
// scene's own interface: the hint button under the interface's skip button
// with the hint beside it, the banner at the end of a level, and what the
// game tells the player (its notices) in strips along the bottom, newest
// lowest. Laid out in drawn pixels (origin bottom left, y up) for any picture
// size, inside its safe area; drawn in the theme's colours, glyph, corners and
// banner text.

#include <optional>
#include <string>
#include <vector>

#include "frontends/gles/OverlayRenderer.h"
#include "game/app/Theme.h"

namespace Kestrel::Frontends {

struct HudContent {
    bool complete = false;
    std::optional<std::string> hint;  // the hint finder's message, once asked
    bool hintPressed = false;
    std::vector<std::string> notices;  // oldest first
};

class LevelHud {
public:
    // The layout's unit: a share of the shorter side of the window.
    static constexpr float kButtonShare = 0.14f;

    void Layout(int width, int height) { Layout({0, 0, static_cast<float>(width), static_cast<float>(height)}); }
    // Within the safe part of the picture (clear of notches and bars).
    void Layout(const OverlayRect& safeArea);
    void Draw(OverlayRenderer& overlay, const HudContent& content, const Theme& theme) const;
    // Whether a point of the drawing is on the hint button, in the shape it
    // is drawn (the theme's round button).
    bool IsOnHintButton(float x, float y, const Theme& theme) const;

    const OverlayRect& HintButtonArea() const { return _hintButton; }
    const OverlayRect& BannerArea() const { return _banner; }
    // The strip of the notice `index` places above the lowest one.
    OverlayRect NoticeArea(std::size_t index) const;

private:
    OverlayRect _hintButton, _hintText, _banner, _lowestNotice;
    float _unit = 1;
};

}  // namespace Kestrel::Frontends
