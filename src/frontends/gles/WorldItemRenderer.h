#pragma once

// Draws the world items of the engine's draw list into the 3D picture,
// depth tested against the scene and blended, the farthest first: a sprite
// is a flat picture one world unit across in its node's x-y plane at the
// node's placement (its name drawn as the interface draws it, as the theme
// says: a glyph, or a rounded rectangle); a text faces the camera, fontSize
// world units high, placed about its node by its alignment. Texts are set
// by the overlay's text rasteriser and kept with its pictures.

#include <string>
#include <vector>

#include "engine/ui/DrawList.h"
#include "frontends/gles/Mat4.h"
#include "frontends/gles/OverlayRenderer.h"
#include "frontends/gles/SceneRenderer.h"
#include "frontends/gles/ShaderProgram.h"
#include "frontends/gles/UnitQuad.h"
#include "game/app/Theme.h"

namespace Kestrel::Frontends {

class WorldItemRenderer {
public:
    // The pixel sizes texts are set at, however near or far they stand.
    static constexpr int kSmallestTextPixels = 8;
    static constexpr int kLargestTextPixels = 256;

    WorldItemRenderer() = default;
    WorldItemRenderer(const WorldItemRenderer&) = delete;
    WorldItemRenderer& operator=(const WorldItemRenderer&) = delete;

    // Answers why the GPU objects could not be made, or an empty string.
    std::string Init();
    // Into the picture of `height` pixels the camera's scene was just drawn in.
    void Draw(const std::vector<Engine::WorldDrawItem>& items, const CameraView& camera, const Mat4& viewProjection,
              int height, const Theme& theme, OverlayRenderer& overlay);

private:
    // A quad from its corner (0, 0) to (1, 1), placed in the world by `quad`.
    void DrawQuad(const Mat4& quad, float width, float height);
    void DrawSprite(const Engine::WorldDrawItem& item, const CameraView& camera, int pictureHeight,
                    const Theme& theme, OverlayRenderer& overlay);
    // textHeight in the units of the frame it stands in (the world's, or
    // the sprite's plane's when given), worldScale world units to one of them.
    void DrawText(const Engine::WorldDrawItem& item, std::string_view text, float textHeight, float worldScale,
                  const CameraView& camera, int pictureHeight, OverlayRenderer& overlay, const Mat4* plane = nullptr);

    ShaderProgram _shader;
    struct Uniforms {
        int viewProjection = -1, quad = -1, color = -1, size = -1, radius = -1, mode = -1, texture = -1;
    } _at;  // looked up when the program is built
    UnitQuad _quad;
};

}  // namespace Kestrel::Frontends
