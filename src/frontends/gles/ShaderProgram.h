#pragma once

// A linked GLSL ES 3.00 program. Its uniforms' locations are looked up once,
// when it is built, into the fields its user keeps them in; a uniform the
// program does not have (misspelt, or unused so the compiler dropped it) is a
// build error rather than a draw call that silently sets nothing.

#include <initializer_list>
#include <string>

namespace Kestrel::Frontends {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Where a uniform's location goes.
    struct UniformSlot {
        const char* name;
        int* location;
    };

    // Answers why it could not compile or link, or which uniform it lacks, or an empty string.
    std::string Build(const char* vertexSource, const char* fragmentSource,
                      std::initializer_list<UniformSlot> uniforms = {});
    void Use() const;
    unsigned Id() const { return _program; }

private:
    unsigned _program = 0;
};

}  // namespace Kestrel::Frontends
