/*
 * Draws a whole picture in layers: the board in 3D, the items standing in the scene, the engine's
 * interface and the HUD. Step moves the stored band towards the room the interface leaves, and
 * Draw frames the board in that band, so the glide depends on Step being called as time passes.
 * Draw also stores the picture's size and view-projection matrix, which PictureOf uses to answer
 * for the last picture drawn.
 */
#include "frontends/gles/GameView.h"

#include <algorithm>

#include "frontends/gles/DrawListPainter.h"

namespace Kestrel::Frontends {

// Stops at the first part that fails, leaving the later ones uninitialised.
std::string GameView::Init() {
    if (std::string error = _renderer.Init(); !error.empty()) return error;
    if (std::string error = _worldItems.Init(); !error.empty()) return error;
    return _overlay.Init();
}

void GameView::Step(float seconds, const FrameView::Screen& screen) {
    const PictureBand target = TargetBand(screen);
    // A step of 1/60 second covers a tenth of the remaining way. The cap makes steps of 1/6 second
    // or longer land on the target instead of overshooting it.
    const float share = std::min(1.0f, seconds * kBandEasing);
    _band.bottom += (target.bottom - _band.bottom) * share;
    _band.top += (target.top - _band.top) * share;
}

void GameView::Draw(const FrameView& frame, int width, int height, const LevelHud& hud, const HudContent& content,
                    const Theme& theme) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _geometry.Clear();
    // The order matters: the builder appends, so the geometry is cleared first; the camera needs
    // the bounds, and the particles need the camera.
    const BoardBounds bounds = _builder.Build(frame, theme.scene, _geometry);
    const float aspect = static_cast<float>(_width) / _height;
    const CameraView view =
        BoardCamera::Shaken(BoardCamera::Frame(bounds, aspect, _band), frame.shake.position, frame.shake.turn);
    _builder.AddParticles(frame, view, _geometry);
    const float radius = bounds.empty ? 6 : (bounds.max - bounds.min).Length() * 0.5f;
    _renderer.Draw(_geometry, view, _width, _height, bounds.empty ? Engine::Vec3::Zero() : bounds.Centre(), radius,
                    theme.scene);
    _viewProjection = Mat4::Perspective(view.verticalFov, aspect, view.nearPlane, view.farPlane) *
                      Mat4::View(view.eye, view.forward, view.up);
    const Engine::DrawList& interface = frame.screen.interface;
    _worldItems.Draw(interface.world, view, _viewProjection, _height, theme, _overlay);

    _overlay.Begin(_width, _height);
    // Height alone sets the scale for both axes: 1080 drawn rows for an engine screen of 2160 give
    // 0.5.
    const float scale = static_cast<float>(_height) / std::max(1, frame.screen.height);
    DrawListPainter::Paint(interface, scale, theme, _overlay);
    hud.Draw(_overlay, content, theme);
    _overlay.End();
}

PictureBand GameView::TargetBand(const FrameView::Screen& screen) const {
    const float width = static_cast<float>(std::max(1, screen.width));
    const float height = static_cast<float>(std::max(1, screen.height));
    // The whole band, inside the safe area (all of a desktop window).
    const Engine::PixelRect& safe = screen.safeArea;
    PictureBand whole = BoardCamera::DefaultBand();
    if (safe.height > 0) {
        whole.bottom = std::max(whole.bottom, safe.y / height + BoardCamera::kMarginShare);
        whole.top = std::min(whole.top, (safe.y + safe.height) / height - BoardCamera::kTopShare);
        if (whole.top - whole.bottom < kLeastBand) whole = BoardCamera::DefaultBand();
    }
    // Starts inside out, so the first large window sets both edges, and with none the test after
    // the loop returns the whole band.
    float blockedBottom = 1, blockedTop = 0;
    for (const Engine::UiDrawItem& item : screen.interface.screen) {
        const Engine::PixelRect& r = item.rect;
        if (item.kind != Engine::UiDrawItem::Kind::Image || item.color.a <= 0.05f) continue;
        if (r.width * r.height < kLargeWindowArea * width * height || r.width < kLargeWindowWidth * width) continue;
        // Several large windows merge into one blocked span; a gap between them is not considered.
        blockedBottom = std::min(blockedBottom, r.y / height);
        blockedTop = std::max(blockedTop, (r.y + r.height) / height);
    }
    if (blockedTop <= blockedBottom) return whole;
    const PictureBand below{whole.bottom, std::min(whole.top, blockedBottom - BoardCamera::kMarginShare)};
    const PictureBand above{std::max(whole.bottom, blockedTop + BoardCamera::kMarginShare), whole.top};
    const PictureBand& taller = below.top - below.bottom >= above.top - above.bottom ? below : above;
    // If neither side leaves kLeastBand, the board keeps the whole band and shares it with the
    // window.
    return taller.top - taller.bottom >= kLeastBand ? taller : whole;
}

std::optional<Engine::Vec2> GameView::PictureOf(const Engine::Vec3& world) const {
    const Mat4& m = _viewProjection;
    const float w = m.At(3, 0) * world.x + m.At(3, 1) * world.y + m.At(3, 2) * world.z + m.At(3, 3);
    // At or behind the camera the perspective division would mirror the point into the picture.
    if (w <= 0) return std::nullopt;
    const Engine::Vec3 device = m.TransformPoint(world);
    // Device y points up and picture y down: in 800 by 600, device (0, 0.5) becomes (400, 150).
    return Engine::Vec2{(device.x * 0.5f + 0.5f) * _width, (0.5f - device.y * 0.5f) * _height};
}

}  // namespace Kestrel::Frontends
