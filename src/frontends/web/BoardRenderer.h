#pragma once

// Draws a board picture with WebGL 2 (OpenGL ES 3.0, GLSL ES 3.00), seen from
// above: ground cells and holes, fences, exits with an arrow and the places
// of their truck, and the vehicles where they are right now, each with its
// shadow and its windscreen towards where it faces. Every shape is a batch
// of coloured triangles built each frame and drawn in one call; the level's
// name goes to the page's text layer.

#include <string>
#include <vector>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "frontends/common/BoardPicture.h"
#include "frontends/web/BoardLayout.h"

namespace Kestrel::Frontends {

class BoardRenderer {
public:
    BoardRenderer() = default;
    ~BoardRenderer();
    BoardRenderer(const BoardRenderer&) = delete;
    BoardRenderer& operator=(const BoardRenderer&) = delete;

    // Needs the page's WebGL 2 context current; answers why it could not
    // set itself up, or an empty string.
    std::string Create();

    // Draws one frame on the whole canvas; a null picture draws the
    // background only.
    void Draw(const BoardPicture* picture, const BoardLayout& layout, int width, int height);

private:
    void AddRect(float x, float y, float width, float height, const Engine::Rgba& color);
    void AddTriangle(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, const Engine::Rgba& color);
    void AddGround(const BoardPicture& picture, const BoardLayout& layout);
    void AddFences(const BoardPicture& picture, const BoardLayout& layout);
    void AddExit(const BoardPicture::Exit& exit, const BoardLayout& layout);
    void AddVehicle(const BoardPicture::Vehicle& vehicle, const BoardLayout& layout);
    void DrawTexts(const BoardPicture* picture, const BoardLayout& layout);

    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    int _screenUniform = -1;
    std::vector<float> _vertices;  // x, y, r, g, b, a
    std::string _textsDrawn;       // what the text layer shows now
};

}  // namespace Kestrel::Frontends
