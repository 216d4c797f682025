#pragma once

// Coloured triangles in screen pixels (origin bottom left, y up), collected
// over a frame and drawn with WebGL 2 in one call: the one shader every
// shape of the web front-end uses (GLSL ES 3.00, alpha blended).

#include <string>
#include <vector>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

namespace Kestrel::Frontends {

class TriangleBatch {
public:
    TriangleBatch() = default;
    ~TriangleBatch();
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;

    // Needs the page's WebGL 2 context current; answers why it could not
    // set itself up, or an empty string.
    std::string Create();

    void AddTriangle(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, const Engine::Rgba& color);
    void AddRect(float x, float y, float width, float height, const Engine::Rgba& color);
    // Four corners in order around the shape.
    void AddQuad(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Vec2 d, const Engine::Rgba& color);
    // A filled ellipse, or the part of it from `fromDegrees` clockwise over
    // `sweepDegrees` (0 at twelve o'clock), as a fan of triangles.
    void AddEllipse(Engine::Vec2 centre, Engine::Vec2 radii, const Engine::Rgba& color, float fromDegrees = 0,
                    float sweepDegrees = 360);
    // A band along an arc of the ellipse, `thickness` wide.
    void AddArc(Engine::Vec2 centre, float radius, float thickness, float fromDegrees, float sweepDegrees,
                const Engine::Rgba& color);

    // Draws what was added on a width x height viewport and starts afresh.
    void Draw(int width, int height);

private:
    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    int _screenUniform = -1;
    std::vector<float> _vertices;  // x, y, r, g, b, a
};

}  // namespace Kestrel::Frontends
