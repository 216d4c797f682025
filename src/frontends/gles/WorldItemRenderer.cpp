#include "frontends/gles/WorldItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "frontends/gles/DrawListPainter.h"
#include "frontends/gles/GlApi.h"

namespace Kestrel::Frontends {

using Engine::Vec3;
using Engine::WorldDrawItem;

namespace {

constexpr float kDegrees = 3.14159265f / 180;
// Text sizes are set in steps of this many pixels, so a slowly moving
// camera does not set a text anew every frame.
constexpr int kTextPixelStep = 8;

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform mat4 uQuad;
out vec2 vCorner;
void main() {
    vCorner = aCorner;
    gl_Position = uViewProjection * uQuad * vec4(aCorner, 0.0, 1.0);
}
)";

// Mode 0: a rounded rectangle of uSize world units, its edge smoothed over
// a pixel; mode 1: a text picture, its alpha tinted with the colour.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform vec4 uColor;
uniform vec2 uSize;
uniform float uRadius;
uniform int uMode;
uniform sampler2D uTexture;
in vec2 vCorner;
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        float alpha = uColor.a * texture(uTexture, vec2(vCorner.x, 1.0 - vCorner.y)).a;
        if (alpha <= 0.0) discard;
        fragColor = vec4(uColor.rgb, alpha);
        return;
    }
    vec2 half_ = uSize * 0.5;
    vec2 q = abs(vCorner * uSize - half_) - (half_ - vec2(uRadius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    float coverage = clamp(0.5 - d / max(fwidth(d), 1e-6), 0.0, 1.0);
    if (coverage <= 0.0) discard;
    fragColor = vec4(uColor.rgb, uColor.a * coverage);
}
)";

// The matrix taking the unit quad to the world: its x edge, its y edge and
// where its corner (0, 0) goes.
Mat4 QuadFrame(const Vec3& across, const Vec3& up, const Vec3& corner) {
    const Vec3 normal = Vec3::Cross(across, up);
    Mat4 out;
    out.m = {across.x, across.y, across.z, 0, up.x, up.y, up.z, 0, normal.x, normal.y, normal.z, 0,
             corner.x, corner.y, corner.z, 1};
    return out;
}

// Where the node's point lies on the text, as shares of its width and height.
float AcrossShare(Engine::TextAlignment alignment) {
    using A = Engine::TextAlignment;
    switch (alignment) {
        case A::TopLeft: case A::Left: case A::BottomLeft: return 0;
        case A::TopRight: case A::Right: case A::BottomRight: return 1;
        default: return 0.5f;
    }
}

float UpShare(Engine::TextAlignment alignment) {
    using A = Engine::TextAlignment;
    switch (alignment) {
        case A::BottomLeft: case A::Bottom: case A::BottomRight: return 0;
        case A::TopLeft: case A::Top: case A::TopRight: return 1;
        default: return 0.5f;
    }
}

}  // namespace

std::string WorldItemRenderer::Init() {
    if (std::string error = _shader.Build(kVertex, kFragment,
                                          {{"uViewProjection", &_at.viewProjection},
                                           {"uQuad", &_at.quad},
                                           {"uColor", &_at.color},
                                           {"uSize", &_at.size},
                                           {"uRadius", &_at.radius},
                                           {"uMode", &_at.mode},
                                           {"uTexture", &_at.texture}});
        !error.empty())
        return "world item " + error;
    _quad.Init();
    return {};
}

void WorldItemRenderer::DrawQuad(const Mat4& quad, float width, float height) {
    glUniformMatrix4fv(_at.quad, 1, GL_FALSE, quad.Data());
    glUniform2f(_at.size, width, height);
    UnitQuad::Draw();
}

void WorldItemRenderer::DrawText(const WorldDrawItem& item, std::string_view text, float textHeight, float worldScale,
                                 const CameraView& camera, int pictureHeight, OverlayRenderer& overlay,
                                 const Mat4* plane) {
    if (text.empty() || textHeight <= 0) return;
    // Set at about the size it is seen at.
    const float distance = std::max(camera.nearPlane, (item.position - camera.eye).Length());
    const float seen =
        textHeight * worldScale / (2 * distance * std::tan(camera.verticalFov * kDegrees / 2)) * pictureHeight;
    const int stepped = static_cast<int>(std::lround(seen / kTextPixelStep)) * kTextPixelStep;
    const int pixels = std::clamp(stepped, kSmallestTextPixels, kLargestTextPixels);
    const std::optional<OverlayRenderer::TextImage> image = overlay.ImageOf(text, pixels, OverlayRenderer::Weight::Bold);
    if (!image || image->height <= 0) return;
    const float height = textHeight * image->height / pixels;
    const float width = height * image->width / image->height;
    glUniform1i(_at.mode, 1);
    glUniform4f(_at.color, item.color.r, item.color.g, item.color.b, item.color.a);
    glBindTexture(GL_TEXTURE_2D, image->texture);
    if (plane) {
        // In the sprite's own plane, centred on it.
        DrawQuad(*plane * QuadFrame({width, 0, 0}, {0, height, 0}, {-width / 2, -height / 2, 0}), width, height);
    } else {
        // Facing the camera, its alignment about the node.
        const Vec3 right = Vec3::Cross(camera.up, camera.forward).Normalized();
        const Vec3 up = Vec3::Cross(camera.forward, right).Normalized();
        const Vec3 corner = item.position - right * (width * AcrossShare(item.alignment)) -
                            up * (height * UpShare(item.alignment));
        DrawQuad(QuadFrame(right * width, up * height, corner), width, height);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void WorldItemRenderer::DrawSprite(const WorldDrawItem& item, const CameraView& camera, int pictureHeight,
                                   const Theme& theme, OverlayRenderer& overlay) {
    const Mat4 plane = Mat4::Placement(item.position, item.rotation, item.scale);
    const float width = std::fabs(item.scale.x), height = std::fabs(item.scale.y);
    const SpriteLook& look = theme.Sprite(item.sprite);
    if (!look.glyph.empty()) {
        // In the sprite's plane, a unit across; the placement scales it.
        DrawText(item, look.glyph, DrawListPainter::kGlyphShare, height, camera, pictureHeight, overlay, &plane);
        return;
    }
    glUniform1i(_at.mode, 0);
    glUniform4f(_at.color, item.color.r, item.color.g, item.color.b, item.color.a);
    // The corner limit is the interface's, in screen pixels: a sprite standing in the world keeps its share.
    glUniform1f(_at.radius, std::min(width, height) * look.cornerShare);
    // The unit square about the node, in its plane; its size in world units
    // (the node's scale) keeps the corners round on a stretched sprite.
    const Mat4 toWorld = Mat4::Placement(item.position, item.rotation, {1, 1, 1});
    DrawQuad(toWorld * QuadFrame({width, 0, 0}, {0, height, 0}, {-width / 2, -height / 2, 0}), width, height);
}

void WorldItemRenderer::Draw(const std::vector<WorldDrawItem>& items, const CameraView& camera,
                             const Mat4& viewProjection, int height, const Theme& theme, OverlayRenderer& overlay) {
    if (items.empty()) return;
    std::vector<const WorldDrawItem*> order;
    for (const WorldDrawItem& item : items)
        if (item.color.a > 0) order.push_back(&item);
    const auto distance = [&camera](const WorldDrawItem* item) { return (item->position - camera.eye).Length(); };
    std::stable_sort(order.begin(), order.end(),
                     [&distance](const WorldDrawItem* a, const WorldDrawItem* b) { return distance(a) > distance(b); });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    _shader.Use();
    glUniformMatrix4fv(_at.viewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform1i(_at.texture, 0);
    _quad.Bind();
    for (const WorldDrawItem* item : order) {
        if (item->kind == WorldDrawItem::Kind::Sprite) DrawSprite(*item, camera, height, theme, overlay);
        else DrawText(*item, item->text, item->fontSize * std::fabs(item->scale.y), 1, camera, height, overlay);
    }
    UnitQuad::Unbind();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace Kestrel::Frontends
