/*
 * Places the level's label, buttons, hint and banner in a given area and draws them as rounded
 * rectangles and text. Layout works the rectangles out from one unit, and both Draw and ButtonAt
 * read them, so what is pressed matches what is seen. Layout has to run before either of them, and
 * again whenever the area changes.
 */
#include "frontends/gles/LevelHud.h"

#include <algorithm>

namespace Kestrel::Frontends {

namespace {

constexpr Engine::Rgba kButton{0.16f, 0.20f, 0.27f, 0.88f};
constexpr Engine::Rgba kButtonPressed{0.30f, 0.36f, 0.46f, 0.95f};
constexpr Engine::Rgba kText{1, 1, 1, 1};
constexpr Engine::Rgba kShadow{0.05f, 0.1f, 0.15f, 0.45f};
constexpr Engine::Rgba kBanner{0.98f, 0.80f, 0.22f, 0.96f};
constexpr Engine::Rgba kBannerText{0.18f, 0.14f, 0.05f, 1};

OverlayRect Offset(const OverlayRect& rect, float dx, float dy) { return {rect.x + dx, rect.y + dy, rect.width, rect.height}; }

}  // namespace

void LevelHud::Layout(const OverlayRect& area) {
    // In an area 1000 wide and 2000 high at the origin the unit is 140 and the margin 42, so
    // restart spans x 42 to 182 and skip 818 to 958.
    _unit = std::min(area.width, area.height) * kButtonShare;
    const float margin = _unit * 0.3f;
    const float left = area.x, right = area.x + area.width, top = area.y + area.height;
    _restart = {left + margin, top - margin - _unit, _unit, _unit};
    _skip = {right - margin - _unit, top - margin - _unit, _unit, _unit};
    const float labelLeft = _restart.x + _unit + margin * 0.5f;
    // The right side gets the same inset as the left, which centres the label in the area: in that
    // example it runs from 203 to 797, 21 clear of each button.
    _label = {labelLeft, top - margin - _unit * 0.62f, right - labelLeft - (labelLeft - left), _unit * 0.62f};
    _subtitle = {labelLeft, _label.y - _unit * 0.42f, _label.width, _unit * 0.42f};
    // Above the board, below the label: the celebration stays in sight.
    _banner = {left + area.width * 0.16f, area.y + area.height * 0.74f - _unit * 0.4f, area.width * 0.68f, _unit * 0.8f};
    _footer = {left + margin, area.y + margin * 0.5f, area.width - 2 * margin, _unit * 0.3f};
    // The hint under the skip button, its answer beside it.
    _hintButton = {right - margin - _unit * 0.85f, _skip.y - margin * 0.6f - _unit * 0.7f, _unit * 0.7f, _unit * 0.7f};
    // The text ends half a margin before the hint button, and its 0.5 units of height start 0.1 up
    // the button's 0.7, so both share a middle line.
    _hintText = {left + margin, _hintButton.y + _unit * 0.1f, _hintButton.x - left - 1.5f * margin, _unit * 0.5f};
}

void LevelHud::Draw(OverlayRenderer& overlay, const HudContent& content) const {
    // At least one pixel, so that shadows do not fade out in small pictures; y runs up, so the
    // negative offsets drop them below the shapes.
    const float shadow = std::max(1.0f, _unit * 0.02f);
    if (content.levelControls) DrawLevelControls(overlay, content, shadow);
    // Drawn whatever levelControls says, matching ButtonAt, which can answer the hint button in
    // either case.
    DrawButton(overlay, HudButton::Hint, content, shadow);
    if (content.hint) {
        overlay.Rect(_hintText, kButton, _hintText.height / 2);
        overlay.Text(*content.hint, _hintText, _unit * 0.22f, kText);
    }
    if (content.complete) {
        overlay.Rect(Offset(_banner, 0, -shadow * 3), kShadow, _unit * 0.3f);
        overlay.Rect(_banner, kBanner, _unit * 0.3f);
        overlay.Text("Level complete", _banner, _unit * 0.34f, kBannerText, OverlayRenderer::Align::Center,
                     OverlayRenderer::Weight::Bold);
    }
}

void LevelHud::DrawButton(OverlayRenderer& overlay, HudButton button, const HudContent& content, float shadow) const {
    const OverlayRect& area = ButtonArea(button);
    const char* icon = button == HudButton::Restart ? "\u21BB" : button == HudButton::Skip ? "\u25B6\u2759" : "?";
    // The button areas are square, so a radius of half the width makes a circle.
    overlay.Rect(Offset(area, 0, -shadow * 2), kShadow, area.width / 2);
    // An empty pressed equals no button, which leaves the plain colour.
    overlay.Rect(area, content.pressed == button ? kButtonPressed : kButton, area.width / 2);
    overlay.Text(icon, area, area.height * 0.5f, kText, OverlayRenderer::Align::Center, OverlayRenderer::Weight::Bold);
}

void LevelHud::DrawLevelControls(OverlayRenderer& overlay, const HudContent& content, float shadow) const {
    const std::string label = "Level " + std::to_string(content.levelNumber);
    overlay.Text(label, Offset(_label, shadow, -shadow), _unit * 0.48f, kShadow, OverlayRenderer::Align::Center,
                 OverlayRenderer::Weight::Bold);
    overlay.Text(label, _label, _unit * 0.48f, kText, OverlayRenderer::Align::Center, OverlayRenderer::Weight::Bold);
    overlay.Text(content.levelName, _subtitle, _unit * 0.24f, kText);

    DrawButton(overlay, HudButton::Restart, content, shadow);
    DrawButton(overlay, HudButton::Skip, content, shadow);
    // Reads, for example, "moves 12   level 3 of 40   muted".
    std::string footer = "moves " + std::to_string(content.turns) + "   level " + std::to_string(content.levelNumber) +
                         " of " + std::to_string(content.levelCount);
    if (content.muted) footer += "   muted";
    overlay.Text(footer, _footer, _unit * 0.2f, {1, 1, 1, 0.8f}, OverlayRenderer::Align::Left);
}

const OverlayRect& LevelHud::ButtonArea(HudButton button) const {
    switch (button) {
        case HudButton::Restart: return _restart;
        case HudButton::Skip: return _skip;
        default: return _hintButton;
    }
}

// The point is in Layout's pixels with y up, so a position measured from the top must be flipped
// first. Without level controls restart and skip are passed over, though they still have areas.
std::optional<HudButton> LevelHud::ButtonAt(float x, float y, bool levelControls) const {
    for (HudButton button : {HudButton::Restart, HudButton::Skip, HudButton::Hint})
        if ((levelControls || button == HudButton::Hint) && ButtonArea(button).Contains(x, y)) return button;
    return std::nullopt;
}

}  // namespace Kestrel::Frontends
