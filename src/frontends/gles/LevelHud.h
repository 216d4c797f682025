#pragma once

// The level's label and buttons the desktop window and the web page draw
// over the game: restart on the left, skip on the right, the level's number
// and name between them at the top (when the scene has no interface of its
// own); the hint button under the skip button with the hint beside it; and
// the banner at the end of a level. Laid out in drawn pixels (origin bottom
// left, y up) for any picture size, inside its safe area; drawn in the
// theme's colours, glyphs, corners and banner text.

#include <optional>
#include <string>

#include "frontends/gles/OverlayRenderer.h"
#include "game/app/Theme.h"

namespace Kestrel::Frontends {

enum class HudButton { Restart, Skip, Hint };

struct HudContent {
    // The label and the restart and skip buttons are drawn here; false when
    // the scene's own interface shows them.
    bool levelControls = true;
    int levelNumber = 1;
    int levelCount = 1;
    std::string levelName;
    int turns = 0;
    bool complete = false;
    bool muted = false;
    std::optional<std::string> hint;  // the hint finder's message, once asked
    std::optional<HudButton> pressed;
};

class LevelHud {
public:
    // The layout's unit: a share of the shorter side of the window.
    static constexpr float kButtonShare = 0.14f;

    void Layout(int width, int height) { Layout({0, 0, static_cast<float>(width), static_cast<float>(height)}); }
    // Within the safe part of the picture (clear of notches and bars).
    void Layout(const OverlayRect& safeArea);
    void Draw(OverlayRenderer& overlay, const HudContent& content, const Theme& theme) const;
    // The button under a point of the drawing, if any, in the shape it is
    // drawn (round); only the hint button without the level controls.
    std::optional<HudButton> ButtonAt(float x, float y, const Theme& theme, bool levelControls = true) const;

    const OverlayRect& LabelArea() const { return _label; }
    const OverlayRect& BannerArea() const { return _banner; }
    const OverlayRect& ButtonArea(HudButton button) const;

private:
    void DrawButton(OverlayRenderer& overlay, HudButton button, const HudContent& content, const Theme& theme,
                    float shadow) const;
    void DrawLevelControls(OverlayRenderer& overlay, const HudContent& content, const Theme& theme, float shadow) const;

    OverlayRect _label, _subtitle, _restart, _skip, _hintButton, _hintText, _banner, _footer;
    float _unit = 1;
};

}  // namespace Kestrel::Frontends
