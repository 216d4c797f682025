#include "frontends/gles/LevelHud.h"

#include <algorithm>
#include <string_view>

namespace Kestrel::Frontends {

namespace {

std::string_view IconOf(HudButton button) {
    switch (button) {
        case HudButton::Restart: return Theme::kRestartIcon;
        case HudButton::Skip: return Theme::kSkipIcon;
        default: return Theme::kHintIcon;
    }
}

OverlayRect Offset(const OverlayRect& rect, float dx, float dy) { return {rect.x + dx, rect.y + dy, rect.width, rect.height}; }

}  // namespace

void LevelHud::Layout(const OverlayRect& area) {
    _unit = std::min(area.width, area.height) * kButtonShare;
    const float margin = _unit * 0.3f;
    const float left = area.x, right = area.x + area.width, top = area.y + area.height;
    _restart = {left + margin, top - margin - _unit, _unit, _unit};
    _skip = {right - margin - _unit, top - margin - _unit, _unit, _unit};
    const float labelLeft = _restart.x + _unit + margin * 0.5f;
    _label = {labelLeft, top - margin - _unit * 0.62f, right - labelLeft - (labelLeft - left), _unit * 0.62f};
    _subtitle = {labelLeft, _label.y - _unit * 0.42f, _label.width, _unit * 0.42f};
    // Above the board, below the label: the celebration stays in sight.
    _banner = {left + area.width * 0.16f, area.y + area.height * 0.74f - _unit * 0.4f, area.width * 0.68f, _unit * 0.8f};
    _footer = {left + margin, area.y + margin * 0.5f, area.width - 2 * margin, _unit * 0.3f};
    // The hint under the skip button, its answer beside it.
    _hintButton = {right - margin - _unit * 0.85f, _skip.y - margin * 0.6f - _unit * 0.7f, _unit * 0.7f, _unit * 0.7f};
    _hintText = {left + margin, _hintButton.y + _unit * 0.1f, _hintButton.x - left - 1.5f * margin, _unit * 0.5f};
}

void LevelHud::Draw(OverlayRenderer& overlay, const HudContent& content, const Theme& theme) const {
    const InterfaceLook& look = theme.interface;
    const float shadow = std::max(1.0f, _unit * 0.02f);
    if (content.levelControls) DrawLevelControls(overlay, content, theme, shadow);
    DrawButton(overlay, HudButton::Hint, content, theme, shadow);
    if (content.hint) {
        overlay.Rect(_hintText, look.button, theme.CornerRadius(Theme::kRoundButton, _hintText.width, _hintText.height));
        overlay.Text(*content.hint, _hintText, _unit * 0.22f, look.text);
    }
    if (content.complete) {
        const float radius = theme.CornerRadius(Theme::kBanner, _banner.width, _banner.height);
        overlay.Rect(Offset(_banner, 0, -shadow * 3), look.shadow, radius);
        overlay.Rect(_banner, look.banner, radius);
        overlay.Text(theme.levelComplete, _banner, _unit * 0.34f, look.bannerText, OverlayRenderer::Align::Center,
                     OverlayRenderer::Weight::Bold);
    }
}

void LevelHud::DrawButton(OverlayRenderer& overlay, HudButton button, const HudContent& content, const Theme& theme,
                          float shadow) const {
    const InterfaceLook& look = theme.interface;
    const OverlayRect& area = ButtonArea(button);
    const float radius = theme.CornerRadius(Theme::kRoundButton, area.width, area.height);
    overlay.Rect(Offset(area, 0, -shadow * 2), look.shadow, radius);
    overlay.Rect(area, content.pressed == button ? look.buttonPressed : look.button, radius);
    overlay.Text(theme.Sprite(IconOf(button)).glyph, area, area.height * 0.5f, look.text, OverlayRenderer::Align::Center,
                 OverlayRenderer::Weight::Bold);
}

void LevelHud::DrawLevelControls(OverlayRenderer& overlay, const HudContent& content, const Theme& theme,
                                 float shadow) const {
    const InterfaceLook& look = theme.interface;
    const std::string label = "Level " + std::to_string(content.levelNumber);
    overlay.Text(label, Offset(_label, shadow, -shadow), _unit * 0.48f, look.shadow, OverlayRenderer::Align::Center,
                 OverlayRenderer::Weight::Bold);
    overlay.Text(label, _label, _unit * 0.48f, look.text, OverlayRenderer::Align::Center, OverlayRenderer::Weight::Bold);
    overlay.Text(content.levelName, _subtitle, _unit * 0.24f, look.text);

    DrawButton(overlay, HudButton::Restart, content, theme, shadow);
    DrawButton(overlay, HudButton::Skip, content, theme, shadow);
    std::string footer = "moves " + std::to_string(content.turns) + "   level " + std::to_string(content.levelNumber) +
                         " of " + std::to_string(content.levelCount);
    if (content.muted) footer += "   muted";
    overlay.Text(footer, _footer, _unit * 0.2f, look.footerText, OverlayRenderer::Align::Left);
}

const OverlayRect& LevelHud::ButtonArea(HudButton button) const {
    switch (button) {
        case HudButton::Restart: return _restart;
        case HudButton::Skip: return _skip;
        default: return _hintButton;
    }
}

std::optional<HudButton> LevelHud::ButtonAt(float x, float y, const Theme& theme, bool levelControls) const {
    for (HudButton button : {HudButton::Restart, HudButton::Skip, HudButton::Hint}) {
        if (!levelControls && button != HudButton::Hint) continue;
        const OverlayRect& area = ButtonArea(button);
        if (area.Contains(x, y, theme.CornerRadius(Theme::kRoundButton, area.width, area.height))) return button;
    }
    return std::nullopt;
}

}  // namespace Kestrel::Frontends
