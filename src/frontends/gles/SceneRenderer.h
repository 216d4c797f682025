#pragma once

// Draws a frame's geometry in 3D: a sun with a shadow map filtered over
// 3 x 3 bilinear comparisons (soft shadow edges), sky and ground ambient light, a gloss
// highlight per surface, and particles as soft round camera-facing sprites.

#include <string>

#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"
#include "frontends/gles/FrameGeometry.h"
#include "frontends/gles/Mat4.h"
#include "frontends/gles/ShaderProgram.h"
#include "game/app/SceneLook.h"

namespace Kestrel::Frontends {

struct CameraView {
    Engine::Vec3 eye;
    Engine::Vec3 forward{0, -1, 0};
    Engine::Vec3 up{0, 0, 1};
    float verticalFov = 40;
    float nearPlane = 0.1f;
    float farPlane = 100;
};

class SceneRenderer {
public:
    static constexpr int kShadowMapSize = 1024;
    // How far past the board's radius the shadow map reaches.
    static constexpr float kShadowMargin = 4;

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Answers why the GPU objects could not be made, or an empty string.
    std::string Init();

    // Clears the viewport to the background and draws the geometry.
    // boardCentre and boardRadius say where the board is: shadows are cast
    // and received a margin around it, and beyond it the picture fades into
    // the look's haze; the sky and the light are the look's too.
    void Draw(const FrameGeometry& geometry, const CameraView& camera, int width, int height,
              const Engine::Vec3& boardCentre, float boardRadius, const SceneLook& look);

private:
    void DrawShadowMap(const FrameGeometry& geometry, const Mat4& lightViewProjection);
    void BindSolid(const FrameGeometry& geometry);

    // The programs' uniform locations, looked up when they are built.
    struct LitUniforms {
        int viewProjection = -1, lightViewProjection = -1, shadow = -1, towardsSun = -1, eye = -1, shadowTexel = -1,
            boardCentre = -1, boardRadius = -1, haze = -1, skyLight = -1, bounceLight = -1, sunLight = -1,
            highlight = -1;
    };
    struct ParticleUniforms {
        int viewProjection = -1, cameraRight = -1, cameraUp = -1;
    };
    struct BackgroundUniforms {
        int skyTop = -1, skyBottom = -1;
    };

    ShaderProgram _lit;
    LitUniforms _litAt;
    ShaderProgram _depth;
    int _depthLightViewProjection = -1;
    ShaderProgram _particles;
    ParticleUniforms _particlesAt;
    ShaderProgram _background;
    BackgroundUniforms _backgroundAt;
    unsigned _solidBuffer = 0;
    unsigned _particleBuffer = 0;
    unsigned _vertexArray = 0;
    unsigned _shadowTexture = 0;
    unsigned _shadowFramebuffer = 0;
};

}  // namespace Kestrel::Frontends
