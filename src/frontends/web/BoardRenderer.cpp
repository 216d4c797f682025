#include "frontends/web/BoardRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "frontends/web/BoardPalette.h"
#include "frontends/web/PageServices.h"
#include "game/board/Wall.h"

namespace Kestrel::Frontends {

namespace {

constexpr int kFloatsPerVertex = 6;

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

// Shares of a cell.
constexpr float kGroundGap = 0.03f;
constexpr float kFenceThickness = 0.12f;
constexpr float kVehicleInset = 0.12f;
constexpr float kShadowOffset = 0.06f;
constexpr float kWindscreenFrom = 0.60f;  // along the vehicle, from its back
constexpr float kWindscreenTo = 0.78f;
constexpr float kExitDepth = 0.38f;
constexpr float kPlaceSize = 0.22f;
constexpr float kLabelTextShare = 0.42f;  // of the label's height

Engine::Rgba Darker(Engine::Rgba color, float share) {
    return {color.r * (1 - share), color.g * (1 - share), color.b * (1 - share), color.a};
}

unsigned Compile(unsigned kind, const char* source, std::string& error) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("the board shader does not compile: ") + log;
    }
    return shader;
}

// Unit steps of a direction on the screen (x right, y up: rows grow upwards).
Engine::Vec2 StepOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        default: return {0, 0};
    }
}

unsigned Packed(const Engine::Rgba& color) {
    auto byte = [](float value) { return static_cast<unsigned>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

}  // namespace

BoardRenderer::~BoardRenderer() {
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
    if (_program) glDeleteProgram(_program);
}

std::string BoardRenderer::Create() {
    std::string error;
    const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!error.empty()) return error;
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glBindAttribLocation(_program, 0, "aPosition");
    glBindAttribLocation(_program, 1, "aColor");
    glLinkProgram(_program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        return std::string("the board shaders do not link: ") + log;
    }
    _screenUniform = glGetUniformLocation(_program, "uScreen");
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    return {};
}

void BoardRenderer::AddTriangle(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, const Engine::Rgba& color) {
    for (const Engine::Vec2& corner : {a, b, c})
        _vertices.insert(_vertices.end(), {corner.x, corner.y, color.r, color.g, color.b, color.a});
}

void BoardRenderer::AddRect(float x, float y, float width, float height, const Engine::Rgba& color) {
    const Engine::Vec2 a{x, y}, b{x + width, y}, c{x + width, y + height}, d{x, y + height};
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void BoardRenderer::AddGround(const BoardPicture& picture, const BoardLayout& layout) {
    const float gap = layout.cell * kGroundGap;
    for (int row = 0; row < picture.rows; ++row)
        for (int column = 0; column < picture.columns; ++column) {
            if (!picture.HasGround(row, column)) continue;
            const Engine::PixelRect cell = layout.Cell(row, column);
            const auto& color = (row + column) % 2 == 0 ? BoardPalette::kGround : BoardPalette::kGroundAlternate;
            AddRect(cell.x + gap, cell.y + gap, cell.width - 2 * gap, cell.height - 2 * gap, color);
        }
}

void BoardRenderer::AddFences(const BoardPicture& picture, const BoardLayout& layout) {
    const float thick = layout.cell * kFenceThickness;
    for (int row = 0; row < picture.rows; ++row)
        for (int column = 0; column < picture.columns; ++column) {
            const int walls = picture.FencesAt(row, column);
            if (walls == 0) continue;
            const Engine::PixelRect cell = layout.Cell(row, column);
            auto has = [walls](Wall wall) { return (walls & static_cast<int>(wall)) != 0; };
            if (has(Wall::Right)) AddRect(cell.x + cell.width - thick / 2, cell.y, thick, cell.height, BoardPalette::kFence);
            if (has(Wall::Left)) AddRect(cell.x - thick / 2, cell.y, thick, cell.height, BoardPalette::kFence);
            if (has(Wall::Up)) AddRect(cell.x, cell.y + cell.height - thick / 2, cell.width, thick, BoardPalette::kFence);
            if (has(Wall::Down)) AddRect(cell.x, cell.y - thick / 2, cell.width, thick, BoardPalette::kFence);
        }
}

void BoardRenderer::AddExit(const BoardPicture::Exit& exit, const BoardLayout& layout) {
    const Engine::Vec2 step = StepOf(exit.direction);
    if (step.x == 0 && step.y == 0) return;
    const float cell = layout.cell;
    const Engine::Vec2 centre = layout.Centre(static_cast<float>(exit.row), static_cast<float>(exit.column));
    const Engine::Vec2 side{-step.y, step.x};  // across the exit
    // The gate: a band just beyond the cell's edge, in the exit's colour.
    const Engine::Vec2 edge = centre + step * (cell / 2);
    const Engine::Vec2 gateCentre = edge + step * (cell * kExitDepth / 2);
    const float across = cell * 0.9f, depth = cell * kExitDepth;
    const float width = step.x != 0 ? depth : across;
    const float height = step.x != 0 ? across : depth;
    const Engine::Rgba color = BoardPalette::Vehicle(exit.color);
    AddRect(gateCentre.x - width / 2, gateCentre.y - height / 2, width, height, Darker(color, 0.15f));
    // Its arrow, pointing the way the vehicles leave.
    const Engine::Vec2 tip = gateCentre + step * (depth * 0.4f);
    const Engine::Vec2 back = gateCentre - step * (depth * 0.4f);
    AddTriangle(tip, back + side * (across * 0.3f), back - side * (across * 0.3f), BoardPalette::kText);
    // The truck's places beyond it, filled as vehicles arrive.
    const float place = cell * kPlaceSize;
    for (int i = 0; i < exit.truckPlaces; ++i) {
        const Engine::Vec2 at = edge + step * (depth + place * (0.9f + 1.25f * static_cast<float>(i)));
        const bool filled = i < exit.vehiclesTaken;
        AddRect(at.x - place / 2, at.y - place / 2, place, place, filled ? color : BoardPalette::kEmptyPlace);
    }
}

void BoardRenderer::AddVehicle(const BoardPicture::Vehicle& vehicle, const BoardLayout& layout) {
    const float cell = layout.cell;
    const Engine::Vec2 centre = layout.Centre(vehicle.row, vehicle.column);
    const float half = cell * (0.5f - kVehicleInset);
    const float shadow = cell * kShadowOffset;
    AddRect(centre.x - half + shadow, centre.y - half - shadow, 2 * half, 2 * half, BoardPalette::kShadow);
    const Engine::Rgba body = BoardPalette::Vehicle(vehicle.color);
    AddRect(centre.x - half, centre.y - half, 2 * half, 2 * half, body);
    const Engine::Vec2 step = StepOf(vehicle.facing);
    if (step.x == 0 && step.y == 0) return;
    // The windscreen: a darker band across the vehicle near its front.
    const Engine::Vec2 side{-step.y, step.x};
    const float from = -half + 2 * half * kWindscreenFrom, to = -half + 2 * half * kWindscreenTo;
    const float wide = half * 0.8f;
    const Engine::Vec2 a = centre + step * from + side * wide, b = centre + step * from - side * wide;
    const Engine::Vec2 c = centre + step * to - side * wide, d = centre + step * to + side * wide;
    const Engine::Rgba glass = vehicle.color == ColorType::Black ? Engine::Rgba{0.45f, 0.55f, 0.62f, 1} : Darker(body, 0.45f);
    AddTriangle(a, b, c, glass);
    AddTriangle(a, c, d, glass);
}

void BoardRenderer::DrawTexts(const BoardPicture* picture, const BoardLayout& layout) {
    std::string texts;
    if (picture) texts = picture->levelName + (picture->complete ? "\nLevel complete" : "");
    texts += "@" + std::to_string(static_cast<int>(layout.label.width)) + "x" +
             std::to_string(static_cast<int>(layout.label.height));
    if (texts == _textsDrawn) return;
    _textsDrawn = texts;
    kestrel_text_clear();
    if (!picture) return;
    const float size = layout.label.height * kLabelTextShare;
    const Engine::Vec2 labelCentre{layout.label.x + layout.label.width / 2, layout.label.y + layout.label.height / 2};
    kestrel_text_draw(picture->levelName.c_str(), labelCentre.x, labelCentre.y, size, Packed(BoardPalette::kText));
    if (picture->complete) {
        const Engine::Vec2 middle = layout.Centre(static_cast<float>(picture->rows) / 2 - 0.5f,
                                                  static_cast<float>(picture->columns) / 2 - 0.5f);
        kestrel_text_draw("Level complete", middle.x, middle.y, size, Packed(BoardPalette::kText));
    }
}

void BoardRenderer::Draw(const BoardPicture* picture, const BoardLayout& layout, int width, int height) {
    glViewport(0, 0, width, height);
    const auto& background = BoardPalette::kBackground;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawTexts(picture, layout);
    if (!picture) return;
    _vertices.clear();
    AddGround(*picture, layout);
    for (const auto& exit : picture->exits) AddExit(exit, layout);
    for (const auto& vehicle : picture->vehicles)
        if (vehicle.onBoard) AddVehicle(vehicle, layout);
    AddFences(*picture, layout);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform2f(_screenUniform, static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size() / kFloatsPerVertex));
    glBindVertexArray(0);
}

}  // namespace Kestrel::Frontends
