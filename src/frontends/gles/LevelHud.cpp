/*
 * Places the hint button, hint text, banner and notice strips from one unit, then draws them and
 * tests points against the button. Layout has to run before Draw or IsOnHintButton and again
 * whenever the area changes, since both read the rectangles it stored. Draw changes nothing in the
 * HUD; what is shown comes entirely from the content passed in.
 */
#include "frontends/gles/LevelHud.h"

#include <algorithm>

namespace Kestrel::Frontends {

namespace {

// The notices' strip: not yet part of the theme.
constexpr Engine::Rgba kNotice{0.42f, 0.10f, 0.08f, 1};
constexpr Engine::Rgba kNoticeText{1, 0.93f, 0.85f, 1};

OverlayRect Offset(const OverlayRect& rect, float dx, float dy) { return {rect.x + dx, rect.y + dy, rect.width, rect.height}; }

}  // namespace

void LevelHud::Layout(const OverlayRect& area) {
    // An area of 1000 by 2000 gives a unit of 140 and a margin of 42.
    _unit = std::min(area.width, area.height) * kButtonShare;
    const float margin = _unit * 0.3f;
    const float left = area.x, right = area.x + area.width, top = area.y + area.height;
    // Above the board, below the label: the celebration stays in sight.
    _banner = {left + area.width * 0.16f, area.y + area.height * 0.74f - _unit * 0.4f, area.width * 0.68f, _unit * 0.8f};
    // The hint under the skip button of the top right corner, its answer beside it.
    const float skipBottom = top - margin - _unit;
    // Centred under a skip button taken to be one unit wide and one margin from the corner: 0.15
    // of a unit is left free on either side of this 0.7 wide button.
    _hintButton = {right - margin - _unit * 0.85f, skipBottom - margin * 0.6f - _unit * 0.7f, _unit * 0.7f, _unit * 0.7f};
    // Ends half a margin before the button and is centred on its height.
    _hintText = {left + margin, _hintButton.y + _unit * 0.1f, _hintButton.x - left - 1.5f * margin, _unit * 0.5f};
    // Along the bottom, below the board, where no button of the interface is.
    _lowestNotice = {left + margin, area.y + margin, area.width - 2 * margin, _unit * 0.45f};
}

// Strips are 1.25 heights apart, leaving a gap of a quarter strip.
OverlayRect LevelHud::NoticeArea(std::size_t index) const {
    return Offset(_lowestNotice, 0, static_cast<float>(index) * _lowestNotice.height * 1.25f);
}

void LevelHud::Draw(OverlayRenderer& overlay, const HudContent& content, const Theme& theme) const {
    const InterfaceLook& look = theme.interface;
    const float shadow = std::max(1.0f, _unit * 0.02f);
    const float round = theme.CornerRadius(Theme::kRoundButton, _hintButton.width, _hintButton.height);
    // With y pointing up, a negative offset drops the shadow below the button. It is drawn first
    // so the button covers it.
    overlay.Rect(Offset(_hintButton, 0, -shadow * 2), look.shadow, round);
    overlay.Rect(_hintButton, content.hintPressed ? look.buttonPressed : look.button, round);
    overlay.Text(theme.Sprite(Theme::kHintIcon).glyph, _hintButton, _hintButton.height * 0.5f, look.text,
                 OverlayRenderer::Align::Center, OverlayRenderer::Weight::Bold);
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
    for (std::size_t i = 0; i < content.notices.size(); ++i) {
        // Notices come oldest first, so the index is reversed: of three, the last gets strip 0 at
        // the bottom and the first gets strip 2.
        const OverlayRect strip = NoticeArea(content.notices.size() - 1 - i);
        overlay.Rect(strip, kNotice, strip.height / 2);
        // Keeps the text clear of the strip's round ends, each half a height wide.
        const OverlayRect inside{strip.x + strip.height / 2, strip.y, strip.width - strip.height, strip.height};
        // A long one is set smaller, to stay inside its strip.
        float size = _unit * 0.2f;
        const float width = overlay.TextWidth(content.notices[i], size);
        // Text measured at 300 in a space of 240 is drawn at 0.8 of its size; short text is not
        // enlarged.
        if (width > inside.width) size *= inside.width / width;
        overlay.Text(content.notices[i], inside, size, kNoticeText);
    }
}

// Takes the same radius as Draw, so the corners outside the round shape do not count as hits. The
// point must be in layout coordinates, with y counted from the bottom, unlike the result of
// GameView::PictureOf.
bool LevelHud::IsOnHintButton(float x, float y, const Theme& theme) const {
    return _hintButton.Contains(x, y, theme.CornerRadius(Theme::kRoundButton, _hintButton.width, _hintButton.height));
}

}  // namespace Kestrel::Frontends
