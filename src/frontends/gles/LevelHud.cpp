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
constexpr Engine::Rgba kNotice{0.42f, 0.10f, 0.08f, 1};
constexpr Engine::Rgba kNoticeText{1, 0.93f, 0.85f, 1};

OverlayRect Offset(const OverlayRect& rect, float dx, float dy) { return {rect.x + dx, rect.y + dy, rect.width, rect.height}; }

}  // namespace

void LevelHud::Layout(const OverlayRect& area) {
    _unit = std::min(area.width, area.height) * kButtonShare;
    const float margin = _unit * 0.3f;
    const float left = area.x, right = area.x + area.width, top = area.y + area.height;
    // Above the board, below the label: the celebration stays in sight.
    _banner = {left + area.width * 0.16f, area.y + area.height * 0.74f - _unit * 0.4f, area.width * 0.68f, _unit * 0.8f};
    // The hint under the skip button of the top right corner, its answer beside it.
    const float skipBottom = top - margin - _unit;
    _hintButton = {right - margin - _unit * 0.85f, skipBottom - margin * 0.6f - _unit * 0.7f, _unit * 0.7f, _unit * 0.7f};
    _hintText = {left + margin, _hintButton.y + _unit * 0.1f, _hintButton.x - left - 1.5f * margin, _unit * 0.5f};
    // Along the bottom, below the board, where no button of the interface is.
    _lowestNotice = {left + margin, area.y + margin, area.width - 2 * margin, _unit * 0.45f};
}

OverlayRect LevelHud::NoticeArea(std::size_t index) const {
    return Offset(_lowestNotice, 0, static_cast<float>(index) * _lowestNotice.height * 1.25f);
}

void LevelHud::Draw(OverlayRenderer& overlay, const HudContent& content) const {
    const float shadow = std::max(1.0f, _unit * 0.02f);
    overlay.Rect(Offset(_hintButton, 0, -shadow * 2), kShadow, _hintButton.width / 2);
    overlay.Rect(_hintButton, content.hintPressed ? kButtonPressed : kButton, _hintButton.width / 2);
    overlay.Text("?", _hintButton, _hintButton.height * 0.5f, kText, OverlayRenderer::Align::Center,
                 OverlayRenderer::Weight::Bold);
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
    for (std::size_t i = 0; i < content.notices.size(); ++i) {
        const OverlayRect strip = NoticeArea(content.notices.size() - 1 - i);
        overlay.Rect(strip, kNotice, strip.height / 2);
        const OverlayRect inside{strip.x + strip.height / 2, strip.y, strip.width - strip.height, strip.height};
        // A long one is set smaller, to stay inside its strip.
        float size = _unit * 0.2f;
        const float width = overlay.TextWidth(content.notices[i], size);
        if (width > inside.width) size *= inside.width / width;
        overlay.Text(content.notices[i], inside, size, kNoticeText);
    }
}

bool LevelHud::IsOnHintButton(float x, float y) const {
    const float radius = _hintButton.width / 2;
    const float dx = x - (_hintButton.x + radius), dy = y - (_hintButton.y + _hintButton.height / 2);
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace Kestrel::Frontends
