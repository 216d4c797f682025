/*
 * Records the corner buffer and its layout in a vertex array once, so that drawing takes just
 * Bind(), Draw() and Unbind(), in that order.
 */
#include "frontends/gles/UnitQuad.h"

#include "frontends/gles/GlApi.h"

namespace Kestrel::Frontends {

UnitQuad::~UnitQuad() {
    if (_buffer) glDeleteBuffers(1, &_buffer);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
}

void UnitQuad::Init() {
    // In strip order: (0,0), (1,0), (0,1) make the first triangle and (1,0), (0,1), (1,1) the
    // second.
    static constexpr float kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

void UnitQuad::Bind() const { glBindVertexArray(_vertexArray); }

void UnitQuad::Unbind() { glBindVertexArray(0); }

void UnitQuad::Draw() { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); }

}  // namespace Kestrel::Frontends
