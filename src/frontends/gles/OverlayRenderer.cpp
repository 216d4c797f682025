/*
 * Draws rounded rectangles and single lines of text as pixel-placed quads through one shader
 * program, whose uMode uniform picks between the two. Init has to succeed first; a frame is then
 * Begin, the Rect and Text calls, and End, since Begin sets the program, blending and quad that
 * the draws rely on. Texts become textures held in _texts. A use marks its picture, and End
 * deletes the unmarked ones and clears the marks, so a text seen in every frame is rasterised
 * once.
 */
#include "frontends/gles/OverlayRenderer.h"

#include <algorithm>
#include <cmath>

#include "frontends/gles/GlApi.h"

namespace Kestrel::Frontends {

namespace {

// Bigger texts are drawn scaled, so a huge request cannot ask for a huge font.
constexpr int kLargestFontPixels = 256;

// vLocal is taken before the turn, so the fragment shader tests corners and fill in the
// rectangle's own unturned frame. The last line maps pixels to clip space: on a 1920 wide screen x
// = 0 gives -1, 960 gives 0 and 1920 gives 1.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;     // x, y, width, height in pixels
uniform vec2 uScreen;   // width, height in pixels
uniform vec3 uTurn;     // pivot x, y in pixels and the angle in radians
out vec2 vLocal;        // pixels from the rectangle's bottom left
void main() {
    vLocal = aCorner * uRect.zw;
    vec2 pixel = uRect.xy + vLocal - uTurn.xy;
    float c = cos(uTurn.z), s = sin(uTurn.z);
    pixel = uTurn.xy + vec2(c * pixel.x - s * pixel.y, s * pixel.x + c * pixel.y);
    gl_Position = vec4(pixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 0: a rounded rectangle (a signed distance, smoothed over a pixel);
// mode 1: a text picture, its alpha tinted with the colour.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform vec4 uRect;
uniform vec4 uColor;
uniform float uRadius;
uniform float uFill;
uniform int uFillMethod;  // 0 horizontal, 1 vertical, 2 radial
uniform int uMode;
uniform sampler2D uTexture;
in vec2 vLocal;
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        vec2 uv = vec2(vLocal.x / uRect.z, 1.0 - vLocal.y / uRect.w);
        vec4 texel = texture(uTexture, uv);
        fragColor = vec4(uColor.rgb, uColor.a * texel.a);
        return;
    }
    if (uFillMethod == 0 && vLocal.x > uRect.z * uFill) discard;
    if (uFillMethod == 1 && vLocal.y > uRect.w * uFill) discard;
    if (uFillMethod == 2 && uFill < 1.0) {
        vec2 fromCentre = vLocal - uRect.zw * 0.5;
        float turned = atan(fromCentre.x, fromCentre.y);  // 0 at twelve o'clock, clockwise
        if (turned < 0.0) turned += 6.2831853;
        if (turned > uFill * 6.2831853) discard;
    }
    vec2 half_ = uRect.zw * 0.5;
    vec2 q = abs(vLocal - half_) - (half_ - vec2(uRadius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    if (coverage <= 0.0) discard;
    fragColor = vec4(uColor.rgb, uColor.a * coverage);
}
)";

}  // namespace

// Measures how far the point lies outside the rectangle shrunk by r and compares squares, so no
// root is needed. For a 100 x 40 rectangle at the origin with radius 10, (2, 2) gives dx = dy = 8
// and 128 > 100, outside; (2, 20) gives dx = 8, dy = 0 and 64 <= 100, inside.
bool OverlayRect::Contains(float px, float py, float radius) const {
    // This also turns away rectangles without width or height, which would give the clamp below an
    // upper bound under its lower one.
    if (!Contains(px, py)) return false;
    const float r = std::clamp(radius, 0.0f, std::min(width, height) / 2);
    // The distance from the rectangle shrunk by the radius on every side.
    const float dx = std::max({x + r - px, px - (x + width - r), 0.0f});
    const float dy = std::max({y + r - py, py - (y + height - r), 0.0f});
    return dx * dx + dy * dy <= r * r;
}

// The textures belong to the map's entries, so the GL context must still be current here.
OverlayRenderer::~OverlayRenderer() {
    for (auto& [key, picture] : _texts) glDeleteTextures(1, &picture.texture);
}

// Stops at the first failure: a rasteriser error is passed on as it is, a shader error gets the
// prefix "overlay ".
std::string OverlayRenderer::Init() {
    if (std::string error = _rasteriser.Init(); !error.empty()) return error;
    if (std::string error = _shader.Build(kVertex, kFragment,
                                          {{"uRect", &_at.rect},
                                           {"uScreen", &_at.screen},
                                           {"uTurn", &_at.turn},
                                           {"uColor", &_at.color},
                                           {"uRadius", &_at.radius},
                                           {"uFill", &_at.fill},
                                           {"uFillMethod", &_at.fillMethod},
                                           {"uMode", &_at.mode},
                                           {"uTexture", &_at.texture}});
        !error.empty())
        return "overlay " + error;
    _quad.Init();
    return {};
}

// Answers the kept picture or makes one; nullptr when the text cannot be set. Failures are not
// remembered, so the next call tries again. The pointer leads into a std::map, so later insertions
// leave it valid, but End may erase the entry. Callers set the used mark themselves.
OverlayRenderer::TextPicture* OverlayRenderer::PictureOf(std::string_view text, int sizePixels, Weight weight) {
    // Size and weight share one int: size 20 gives 40 or 41, size 21 gives 42 or 43. This keeps
    // keys apart only while the weight's values are 0 and 1.
    TextKey key{std::string(text), sizePixels * 2 + static_cast<int>(weight)};
    if (auto found = _texts.find(key); found != _texts.end()) return &found->second;
    std::optional<TextPixels> pixels = _rasteriser.Rasterise(key.first, sizePixels, weight);
    // The byte count must match exactly, as glTexImage2D reads width * height * 4 bytes whatever
    // the vector holds; a 10 x 4 picture needs 160.
    if (!pixels || pixels->width <= 0 || pixels->height <= 0 ||
        pixels->rgba.size() != static_cast<std::size_t>(pixels->width) * pixels->height * 4)
        return nullptr;
    TextPicture picture;
    picture.width = pixels->width;
    picture.height = pixels->height;
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels->rgba.data());
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps, without which
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return &(_texts[std::move(key)] = picture);
}

// Sizes above kLargestFontPixels answer a picture set at that size, so the caller has to scale it
// by the width and height returned.
std::optional<OverlayRenderer::TextImage> OverlayRenderer::ImageOf(std::string_view text, int sizePixels,
                                                                   Weight weight) {
    if (text.empty() || sizePixels < 1) return std::nullopt;
    TextPicture* picture = PictureOf(text, std::min(kLargestFontPixels, sizePixels), weight);
    if (!picture) return std::nullopt;
    picture->used = true;
    return TextImage{picture->texture, picture->width, picture->height};
}

// The size is kept at 1 or more because the vertex shader divides by it.
void OverlayRenderer::Begin(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    glViewport(0, 0, _width, _height);
    // Without a depth test the order of calls decides what covers what.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Nothing the 3D picture left bound is sampled: WebGL refuses a draw
    // whose plain sampler has a depth-compare texture (the shadow map) bound,
    // even when the shader does not read it.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    _shader.Use();
    glUniform2f(_at.screen, static_cast<float>(_width), static_cast<float>(_height));
    // Uniforms keep their values between frames, so a turn left by the last frame would otherwise
    // carry over.
    ClearTurn();
    _quad.Bind();
}

void OverlayRenderer::DrawQuad(const OverlayRect& rect) {
    glUniform4f(_at.rect, rect.x, rect.y, rect.width, rect.height);
    UnitQuad::Draw();
}

// The turn holds for both rectangles and texts until the next SetTurn, ClearTurn or Begin.
void OverlayRenderer::SetTurn(float pivotX, float pivotY, float degrees) {
    glUniform3f(_at.turn, pivotX, pivotY, degrees * 3.14159265f / 180);
}

void OverlayRenderer::Rect(const OverlayRect& rect, const Engine::Rgba& color, float radius, float fill, Fill method) {
    if (rect.width <= 0 || rect.height <= 0 || fill <= 0) return;
    glUniform1i(_at.mode, 0);
    glUniform1i(_at.fillMethod, static_cast<int>(method));
    glUniform4f(_at.color, color.r, color.g, color.b, color.a);
    // Half the shorter side is the most the shader's distance formula can take: a 100 x 40
    // rectangle asked for radius 30 gets 20 and ends in half circles.
    glUniform1f(_at.radius, std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2));
    glUniform1f(_at.fill, std::min(fill, 1.0f));
    DrawQuad(rect);
}

// Measures with the same font size and scaling as Text, so the two agree. At size 300 the font is
// 256, and a picture 512 wide answers 512 * 300 / 256 = 600.
float OverlayRenderer::TextWidth(std::string_view text, float sizePixels, Weight weight) {
    if (text.empty() || sizePixels < 1) return 0;
    const int fontPixels = std::min(kLargestFontPixels, static_cast<int>(std::lround(sizePixels)));
    TextPicture* picture = PictureOf(text, fontPixels, weight);
    if (!picture) return 0;
    picture->used = true;  // measured every frame: kept like a drawn one
    return picture->width * sizePixels / fontPixels;
}

void OverlayRenderer::Text(std::string_view text, const OverlayRect& rect, float sizePixels, const Engine::Rgba& color,
                           Align align, Weight weight, VerticalAlign vertical) {
    if (text.empty() || sizePixels < 1) return;
    const int fontPixels = std::min(kLargestFontPixels, static_cast<int>(std::lround(sizePixels)));
    TextPicture* picture = PictureOf(text, fontPixels, weight);
    if (!picture) return;
    picture->used = true;
    // Makes up for the rounding and the cap: size 20.4 is set at 20 and drawn at 1.02, size 400 is
    // set at 256 and drawn at 1.5625.
    const float scale = sizePixels / fontPixels;
    OverlayRect placed{0, 0, picture->width * scale, picture->height * scale};
    // Nothing is clipped: a centred text 120 wide in a rectangle 100 wide starts 10 pixels left of
    // it.
    switch (align) {
        case Align::Left: placed.x = rect.x; break;
        case Align::Center: placed.x = rect.x + (rect.width - placed.width) / 2; break;
        case Align::Right: placed.x = rect.x + rect.width - placed.width; break;
    }
    switch (vertical) {
        case VerticalAlign::Bottom: placed.y = rect.y; break;
        case VerticalAlign::Middle: placed.y = rect.y + (rect.height - placed.height) / 2; break;
        case VerticalAlign::Top: placed.y = rect.y + rect.height - placed.height; break;
    }
    // On whole pixels an unscaled, unturned text has its texels meet the screen's pixels, so
    // linear filtering does not blur it.
    placed.x = std::round(placed.x);
    placed.y = std::round(placed.y);
    glUniform1i(_at.mode, 1);
    glUniform4f(_at.color, color.r, color.g, color.b, color.a);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture->texture);
    glUniform1i(_at.texture, 0);
    DrawQuad(placed);
}

// Must follow the frame's last draw, as it unbinds the quad and turns blending off. A picture used
// since the last End survives this one with its mark cleared, so it goes at the next End unless
// used again.
void OverlayRenderer::End() {
    UnitQuad::Unbind();
    glDisable(GL_BLEND);
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.texture);
            // erase answers the following entry, so only the other branch steps the iterator.
            it = _texts.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace Kestrel::Frontends
