#pragma once

// What the desktop window and the web page both draw of the game's frame
// view (game/app/FrameView.h), in the GL context that is current: the board in 3D, framed by BoardCamera in
// a band of the picture kept inside the screen's safe area and clear of the
// interface's large windows (the tutorial's panels), moved by the scene's
// camera shake, with its particles and the draw list's world items (sprites
// and 3D texts standing in the scene); then the engine interface's draw list
// (scaled from the engine's screen to the drawn pixels) and the front-end's
// own label and buttons (LevelHud) over it; all in the game's theme.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "frontends/gles/BoardCamera.h"
#include "frontends/gles/FrameGeometry.h"
#include "frontends/gles/LevelHud.h"
#include "frontends/gles/Mat4.h"
#include "frontends/gles/OverlayRenderer.h"
#include "frontends/gles/FrameGeometryBuilder.h"
#include "frontends/gles/SceneRenderer.h"
#include "frontends/gles/WorldItemRenderer.h"
#include "game/app/FrameView.h"

namespace Kestrel::Frontends {

class TextRasteriser;

class GameView {
public:
    // A window of the interface this large (share of the screen's area and
    // width) keeps the board out of its way.
    static constexpr float kLargeWindowArea = 0.1f;
    static constexpr float kLargeWindowWidth = 0.5f;
    // The least share of the height left to the board beside such a window.
    static constexpr float kLeastBand = 0.2f;
    // How fast the board glides to its new place, in shares of the way per second.
    static constexpr float kBandEasing = 6;

    explicit GameView(TextRasteriser& text) : _overlay(text) {}

    // Makes the GPU objects; answers why it could not, or an empty string.
    std::string Init();

    // After each step of `seconds` of play: the board glides towards the
    // band the interface on this screen now leaves it.
    void Step(float seconds, const FrameView::Screen& screen);

    // Draws a picture of width x height drawn pixels in the theme's look.
    void Draw(const FrameView& view, int width, int height, const LevelHud& hud, const HudContent& content,
              const Theme& theme);

    // Where a world point was drawn in the last picture (pixels, origin top
    // left); nothing when it is behind the camera.
    std::optional<Engine::Vec2> PictureOf(const Engine::Vec3& world) const;
    // The number of particles in the last picture.
    std::size_t ParticlesDrawn() const { return _geometry.particles.size() / 6; }

private:
    PictureBand TargetBand(const FrameView::Screen& screen) const;

    SceneRenderer _renderer;
    WorldItemRenderer _worldItems;
    OverlayRenderer _overlay;
    FrameGeometryBuilder _builder;
    FrameGeometry _geometry;
    PictureBand _band = BoardCamera::DefaultBand();
    Mat4 _viewProjection;
    int _width = 1;
    int _height = 1;
};

}  // namespace Kestrel::Frontends
