/*
 * Gathers coloured triangles in memory and draws them with one call. The shapes are all broken
 * down into AddTriangle, which appends to _vertices; Draw uploads that list, draws it in the order
 * it was added and empties it. Create has to succeed before the first Draw, and both need a
 * current GL context.
 */
#include "frontends/web/TriangleBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kestrel::Frontends {

namespace {

// Position x and y, then red, green, blue and alpha. The insert in AddTriangle, the attribute
// pointers in Create and the vertex count in Draw all depend on this layout.
constexpr int kFloatsPerVertex = 6;
// Triangles of a full circle; parts of one get their share.
constexpr int kCircleSegments = 48;

// The version directive has to be the very first thing in the source, so it follows the opening
// bracket directly. Pixels are mapped to clip space: on a screen 800 wide, x values of 0, 400 and
// 800 become -1, 0 and 1.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 uScreen;
in vec2 aPosition;
in vec4 aColor;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Writes to error only on failure, which lets Create compile both shaders and check once. The log
// is cut to fit its buffer.
unsigned Compile(unsigned kind, const char* source, std::string& error) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("a shader does not compile: ") + log;
    }
    return shader;
}

// The point of an ellipse at a clock angle (0 at twelve o'clock, clockwise).
Engine::Vec2 OnEllipse(Engine::Vec2 centre, Engine::Vec2 radii, float degrees) {
    // Sine goes to x and cosine to y because the angle starts at the top and runs clockwise:
    // around (0, 0) with radii of 10, 90 degrees gives (10, 0).
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {centre.x + radii.x * std::sin(radians), centre.y + radii.y * std::cos(radians)};
}

// Rounded up so that short arcs stay smooth: 270 degrees take 36 segments, and 10 degrees take 2
// rather than 1.33. The absolute value allows sweeps that run anticlockwise.
int SegmentsOf(float sweepDegrees) {
    return std::max(1, static_cast<int>(std::ceil(kCircleSegments * std::fabs(sweepDegrees) / 360.0f)));
}

}  // namespace

// The deletes go to the current GL context, so the batch must be destroyed while the one it was
// created in is still current.
TriangleBatch::~TriangleBatch() {
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
    if (_program) glDeleteProgram(_program);
}

// Answers an empty string on success, otherwise the reason for the failure.
std::string TriangleBatch::Create() {
    std::string error;
    const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!error.empty()) return error;
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    // Bound before linking, because a location takes effect only at the next link. The attribute
    // pointers below count on 0 and 1.
    glBindAttribLocation(_program, 0, "aPosition");
    glBindAttribLocation(_program, 1, "aColor");
    glLinkProgram(_program);
    // The shaders are still attached, so this only marks them; they go when the program is
    // deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        return std::string("the shaders do not link: ") + log;
    }
    _screenUniform = glGetUniformLocation(_program, "uScreen");
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    // Has to be bound before the pointer calls, since each of them records the buffer bound at
    // that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // The colour starts after the two position floats, at byte 8 of a 24-byte vertex.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    return {};
}

void TriangleBatch::AddTriangle(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, const Engine::Rgba& color) {
    for (const Engine::Vec2& corner : {a, b, c})
        _vertices.insert(_vertices.end(), {corner.x, corner.y, color.r, color.g, color.b, color.a});
}

// Split along the diagonal from a to c, so the corners must be given in order around the outline.
void TriangleBatch::AddQuad(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Vec2 d, const Engine::Rgba& color) {
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void TriangleBatch::AddRect(float x, float y, float width, float height, const Engine::Rgba& color) {
    AddQuad({x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}, color);
}

// A fan of triangles around the centre. Both edges of a slice are computed from its index, not
// added up, so each slice ends exactly where the next begins and no gap opens between them.
void TriangleBatch::AddEllipse(Engine::Vec2 centre, Engine::Vec2 radii, const Engine::Rgba& color, float fromDegrees,
                               float sweepDegrees) {
    const int segments = SegmentsOf(sweepDegrees);
    for (int i = 0; i < segments; ++i) {
        const float a = fromDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments);
        const float b = fromDegrees + sweepDegrees * static_cast<float>(i + 1) / static_cast<float>(segments);
        AddTriangle(centre, OnEllipse(centre, radii, a), OnEllipse(centre, radii, b), color);
    }
}

void TriangleBatch::AddArc(Engine::Vec2 centre, float radius, float thickness, float fromDegrees, float sweepDegrees,
                           const Engine::Rgba& color) {
    const int segments = SegmentsOf(sweepDegrees);
    // The thickness lies half on each side of the radius: a radius of 10 and a thickness of 4 fill
    // the ring from 8 to 12.
    const Engine::Vec2 outer{radius + thickness / 2, radius + thickness / 2};
    const Engine::Vec2 inner{radius - thickness / 2, radius - thickness / 2};
    for (int i = 0; i < segments; ++i) {
        const float a = fromDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments);
        const float b = fromDegrees + sweepDegrees * static_cast<float>(i + 1) / static_cast<float>(segments);
        AddQuad(OnEllipse(centre, inner, a), OnEllipse(centre, outer, a), OnEllipse(centre, outer, b),
                OnEllipse(centre, inner, b), color);
    }
}

void TriangleBatch::Draw(int width, int height) {
    if (_vertices.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform2f(_screenUniform, static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(_vertexArray);
    // The vertex array does not restore this binding, and glBufferData writes to whichever buffer
    // is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(),
                 GL_STREAM_DRAW);
    // Counts vertices, not floats or triangles: one quad is 36 floats and so 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size() / kFloatsPerVertex));
    glBindVertexArray(0);
    _vertices.clear();
}

}  // namespace Kestrel::Frontends
