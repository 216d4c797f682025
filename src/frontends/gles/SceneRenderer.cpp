/*
 * Draws a frame's 3D picture into the default framebuffer from vertex lists already in world
 * space. After a successful Init, Draw runs the passes in a fixed order: the solids' depth as seen
 * from the sun, the sky gradient, the solids lit with that depth as their shadow map, and last the
 * blended particles. The passes share one vertex array: BindSolid fills its four attribute slots
 * for the depth and lit passes, and the particle pass then points the same slots at its own
 * buffer.
 */
#include "frontends/gles/SceneRenderer.h"

#include <algorithm>
#include <cstddef>

#include "frontends/gles/GlApi.h"

namespace Kestrel::Frontends {

using Engine::Vec3;

namespace {

// Where the sun is, seen from the board: high, behind the player's left
// shoulder, so shadows fall forwards and to the right.
constexpr Vec3 kTowardsSun{-0.62f, 0.85f, -0.30f};

// There is no model matrix, so positions and normals have to arrive in world space. vLight is the
// same point in the sun's clip space, for the shadow lookup.
constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGloss;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vPosition;
out vec3 vNormal;
out vec4 vColor;
out float vGloss;
out vec4 vLight;
void main() {
    vPosition = aPosition;
    vNormal = aNormal;
    vColor = aColor;
    vGloss = aGloss;
    vLight = uLightViewProjection * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Lit answers the share of nine taps the sun reaches, and 1 outside the shadow map, so nothing
// beyond it is darkened. Its bias grows from 0.0008 on faces towards the sun to 0.0033 on grazing
// ones, which would otherwise shadow themselves. Haze for a board radius of 10 starts at 11 and is
// complete at 30, where the early return skips the lighting. Ambient light goes from bounce for
// normals pointing down to sky for those pointing up, and a gloss of 0 leaves no highlight.
constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow uShadow;
uniform vec3 uTowardsSun;
uniform vec3 uEye;
uniform float uShadowTexel;
uniform vec3 uBoardCentre;
uniform float uBoardRadius;
uniform vec3 uHaze;
uniform vec3 uSkyLight;
uniform vec3 uBounceLight;
uniform vec3 uSunLight;
uniform vec3 uHighlight;
in vec3 vPosition;
in vec3 vNormal;
in vec4 vColor;
in float vGloss;
in vec4 vLight;
out vec4 fragColor;

float Lit(vec3 n) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - max(dot(n, uTowardsSun), 0.0);
    float bias = 0.0008 + 0.0025 * slope;
    // 3 x 3 taps, each a bilinear 2 x 2 comparison: a soft edge a few texels wide.
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(uShadow, vec3(p.xy + vec2(x, y) * uShadowTexel * 1.5, p.z - bias));
    return sum / 9.0;
}

void main() {
    // Away from the board everything fades into a light haze, so the board
    // stands in a pool of light and the floor has no visible edge.
    float away = length(vPosition.xz - uBoardCentre.xz);
    float haze = smoothstep(uBoardRadius * 1.1, uBoardRadius * 3.0, away);
    if (haze >= 1.0) {
        fragColor = vec4(uHaze, vColor.a);
        return;
    }
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uTowardsSun), 0.0);
    float lit = sun > 0.0 ? Lit(n) : 0.0;
    vec3 ambient = mix(uBounceLight, uSkyLight, n.y * 0.5 + 0.5) * 0.46;
    vec3 color = vColor.rgb * (ambient + uSunLight * (0.78 * sun * lit));
    vec3 view = normalize(uEye - vPosition);
    vec3 half_ = normalize(uTowardsSun + view);
    float shininess = mix(8.0, 90.0, vGloss);
    color += uHighlight * pow(max(dot(n, half_), 0.0), shininess) * vGloss * 0.55 * lit;
    fragColor = vec4(mix(color, uHaze, haze), vColor.a);
}
)";

// Uses the same transform as vLight in the lit shader; the two must stay alike, or the depths
// compared there no longer match.
constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * vec4(aPosition, 1.0); }
)";

// Nothing to output: the depth is written without the shader's help, and the shadow framebuffer
// has no colour attachment.
constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Spreads each corner along the camera's right and up axes, so the quad faces the viewer. With
// size 0.4, corner (1, 1) moves 0.2 right and 0.2 up from the particle's centre.
constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vec3 world = aPosition + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (aSize * 0.5);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// d is already the squared distance from the centre, so the fade runs with its fourth power:
// halfway out d is 0.25 and 0.9375 of the alpha remains, at the rim none.
constexpr const char* kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = dot(vCorner, vCorner);
    if (d > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - d * d));
}
)";

// A full-screen gradient behind the board: the theme's sky, light at the top, deeper below.
constexpr const char* kBackgroundVertex = R"(#version 300 es
out float vHeight;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.999, 1.0);
}
)";

constexpr const char* kBackgroundFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
in float vHeight;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(uSkyBottom, uSkyTop, vHeight), 1.0);
}
)";

// Sets the uniform of the program in use, so Use has to come first; alpha is dropped.
void SetColor(int location, const Engine::Rgba& color) { glUniform3f(location, color.r, color.g, color.b); }

}  // namespace

// These are GL calls, so the context must still be current.
SceneRenderer::~SceneRenderer() {
    if (_solidBuffer) glDeleteBuffers(1, &_solidBuffer);
    if (_particleBuffer) glDeleteBuffers(1, &_particleBuffer);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
    if (_shadowTexture) glDeleteTextures(1, &_shadowTexture);
    if (_shadowFramebuffer) glDeleteFramebuffers(1, &_shadowFramebuffer);
}

// Answers an empty string on success, or the first error with the name of its pass in front. The
// programs are built before the other GL objects, so a shader error returns before any buffer or
// texture is made. Draw needs all of them.
std::string SceneRenderer::Init() {
    LitUniforms& lit = _litAt;
    if (std::string error = _lit.Build(kLitVertex, kLitFragment,
                                       {{"uViewProjection", &lit.viewProjection},
                                        {"uLightViewProjection", &lit.lightViewProjection},
                                        {"uShadow", &lit.shadow},
                                        {"uTowardsSun", &lit.towardsSun},
                                        {"uEye", &lit.eye},
                                        {"uShadowTexel", &lit.shadowTexel},
                                        {"uBoardCentre", &lit.boardCentre},
                                        {"uBoardRadius", &lit.boardRadius},
                                        {"uHaze", &lit.haze},
                                        {"uSkyLight", &lit.skyLight},
                                        {"uBounceLight", &lit.bounceLight},
                                        {"uSunLight", &lit.sunLight},
                                        {"uHighlight", &lit.highlight}});
        !error.empty())
        return "lit " + error;
    if (std::string error =
            _depth.Build(kDepthVertex, kDepthFragment, {{"uLightViewProjection", &_depthLightViewProjection}});
        !error.empty())
        return "depth " + error;
    if (std::string error = _particles.Build(kParticleVertex, kParticleFragment,
                                             {{"uViewProjection", &_particlesAt.viewProjection},
                                              {"uCameraRight", &_particlesAt.cameraRight},
                                              {"uCameraUp", &_particlesAt.cameraUp}});
        !error.empty())
        return "particle " + error;
    if (std::string error = _background.Build(kBackgroundVertex, kBackgroundFragment,
                                              {{"uSkyTop", &_backgroundAt.skyTop}, {"uSkyBottom", &_backgroundAt.skyBottom}});
        !error.empty())
        return "background " + error;
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_solidBuffer);
    glGenBuffers(1, &_particleBuffer);

    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    // Only reserves storage; the contents are undefined until DrawShadowMap clears and fills them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup answer the result of a comparison, as sampler2DShadow requires. It also
    // permits linear filtering on this depth format, which blends four comparisons into one tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A tap counts as lit when its depth is no greater than the stored one, meaning nothing nearer
    // to the sun covers it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // With no colour attachment there is nothing to draw colour into. The setting belongs to the
    // bound framebuffer, so the default one keeps its own.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    // The status is read while the framebuffer is bound, and the default one is bound again before
    // either return.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) return "the shadow map's framebuffer is incomplete";
    return {};
}

// Uploads the solids and describes their layout. The vertex array is bound first because it
// records the attribute settings, each together with the buffer bound at that moment. Draw calls
// this for an empty list too, as later passes need the vertex array and its enabled slots.
void SceneRenderer::BindSolid(const FrameGeometry& geometry) {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _solidBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.solid.size() * sizeof(FrameGeometry::Vertex)),
                 geometry.solid.data(), GL_STREAM_DRAW);
    using V = FrameGeometry::Vertex;
    const GLsizei stride = sizeof(V);
    glEnableVertexAttribArray(0);
    // The last argument is a byte offset into the bound buffer, not an address. Slots 0 to 3 must
    // match the layout locations in the shaders.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, gloss)));
}

// Draws whatever BindSolid has just set up, so it must come after it. Depth writes must be on, or
// neither the clear nor the draw changes the map.
void SceneRenderer::DrawShadowMap(const FrameGeometry& geometry, const Mat4& lightViewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    _depth.Use();
    glUniformMatrix4fv(_depthLightViewProjection, 1, GL_FALSE, lightViewProjection.Data());
    // Pushes the stored depths slightly away from the sun so that surfaces do not shadow
    // themselves, in addition to the lit shader's bias. It is turned off again so that the
    // camera's passes keep true depths.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(geometry.solid.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The viewport stays at the shadow map's size; Draw sets it back to the picture's.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::Draw(const FrameGeometry& geometry, const CameraView& camera, int width, int height,
                         const Vec3& boardCentre, float boardRadius, const SceneLook& look) {
    const Vec3 shadowCentre = boardCentre;
    // The margin widens the sun's view, so that things standing just outside the board's radius
    // still cast and receive shadows.
    const float shadowRadius = boardRadius + kShadowMargin;
    // All the state the passes depend on is set anew, because the overlay leaves the depth test
    // off.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);

    const Vec3 towardsSun = kTowardsSun.Normalized();
    // The eye stands three radii from the centre and the far plane lies at six, which puts the
    // board mid-range: with a radius of 10 the eye is 30 away and depths run from 0.1 to 60.
    const Vec3 lightEye = shadowCentre + towardsSun * (shadowRadius * 3);
    // The up vector must not be parallel to the sun's direction, or the cross product in View has
    // no length to normalise.
    const Mat4 lightView = Mat4::View(lightEye, -towardsSun, Vec3::Forward());
    const Mat4 lightProjection =
        Mat4::Orthographic(-shadowRadius, shadowRadius, -shadowRadius, shadowRadius, 0.1f, shadowRadius * 6);
    const Mat4 lightViewProjection = lightProjection * lightView;

    BindSolid(geometry);
    // Skipping this leaves an old shadow map behind, which does no harm: without solids the lit
    // pass that reads it is skipped as well.
    if (!geometry.solid.empty()) DrawShadowMap(geometry, lightViewProjection);

    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The clear above obeys the depth mask, so writes go off only now. The gradient's depth of
    // 0.9995 passes against the cleared 1.0, and being unwritten it cannot hide solids that lie
    // farther still.
    glDepthMask(GL_FALSE);
    _background.Use();
    SetColor(_backgroundAt.skyTop, look.skyTop);
    SetColor(_backgroundAt.skyBottom, look.skyBottom);
    // The shader builds the corners from the vertex number alone: 0 to 3 give (-1, -1), (1, -1),
    // (-1, 1) and (1, 1).
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDepthMask(GL_TRUE);

    // A height of 0, as a collapsed window may have, would otherwise divide by zero.
    const float aspect = height > 0 ? static_cast<float>(width) / height : 1.0f;
    const Mat4 view = Mat4::View(camera.eye, camera.forward, camera.up);
    const Mat4 viewProjection =
        Mat4::Perspective(camera.verticalFov, aspect, camera.nearPlane, camera.farPlane) * view;

    if (!geometry.solid.empty()) {
        // The slots still point at the solid buffer from BindSolid, since the background draw left
        // them alone.
        _lit.Use();
        const LitUniforms& lit = _litAt;
        glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, viewProjection.Data());
        glUniformMatrix4fv(lit.lightViewProjection, 1, GL_FALSE, lightViewProjection.Data());
        glUniform3f(lit.towardsSun, towardsSun.x, towardsSun.y, towardsSun.z);
        glUniform3f(lit.eye, camera.eye.x, camera.eye.y, camera.eye.z);
        glUniform1f(lit.shadowTexel, 1.0f / kShadowMapSize);
        glUniform3f(lit.boardCentre, shadowCentre.x, shadowCentre.y, shadowCentre.z);
        // The haze runs between two multiples of this radius; at 0 both would coincide, and
        // smoothstep is undefined for equal edges. At the minimum of 1 it runs from 1.1 to 3.
        glUniform1f(lit.boardRadius, std::max(1.0f, boardRadius));
        SetColor(lit.haze, look.haze);
        SetColor(lit.skyLight, look.skyLight);
        SetColor(lit.bounceLight, look.bounceLight);
        SetColor(lit.sunLight, look.sunLight);
        SetColor(lit.highlight, look.highlight);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _shadowTexture);
        glUniform1i(lit.shadow, 0);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(geometry.solid.size()));
        // Leaves no depth-compare texture bound for later draws that use a plain sampler.
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    if (!geometry.particles.empty()) {
        using P = FrameGeometry::ParticleVertex;
        // Points the slots at the particle layout; BindSolid has already enabled them, so no
        // enabling is needed. The next frame's BindSolid sets them back.
        glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.particles.size() * sizeof(P)),
                     geometry.particles.data(), GL_STREAM_DRAW);
        const GLsizei stride = sizeof(P);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(P, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(P, corner)));
        glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(P, size)));
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(P, color)));
        _particles.Use();
        // Takes the cross products in the same order as View, so the quads line up with the
        // picture. up is worked out again because camera.up need not be at right angles to
        // forward.
        const Vec3 right = Vec3::Cross(camera.up, camera.forward).Normalized();
        const Vec3 up = Vec3::Cross(camera.forward, right).Normalized();
        glUniformMatrix4fv(_particlesAt.viewProjection, 1, GL_FALSE, viewProjection.Data());
        glUniform3f(_particlesAt.cameraRight, right.x, right.y, right.z);
        glUniform3f(_particlesAt.cameraUp, up.x, up.y, up.z);
        // Coming after the solids, particles blend over them and are still hidden behind nearer
        // ones by the depth test. With depth writes off they do not cut holes in one another.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(geometry.particles.size()));
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // Keeps attribute calls made elsewhere from changing this vertex array.
    glBindVertexArray(0);
}

}  // namespace Kestrel::Frontends
