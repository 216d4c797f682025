#pragma once

// The square from (0, 0) to (1, 1) as a four-corner triangle strip, that rectangle and sprite shaders stretch.

namespace Kestrel::Frontends {

// Owns a vertex array whose attribute 0 holds the square's corners. Init()
// needs a current GL context; the destructor frees what Init() made.
class UnitQuad {
public:
    UnitQuad() = default;
    ~UnitQuad();
    UnitQuad(const UnitQuad&) = delete;
    UnitQuad& operator=(const UnitQuad&) = delete;

    void Init();
    // Binds the vertex array for the draws that follow.
    void Bind() const;
    static void Unbind();
    // One draw of the bound square.
    static void Draw();

private:
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
};

}  // namespace Kestrel::Frontends
