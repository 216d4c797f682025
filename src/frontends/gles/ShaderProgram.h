#pragma once

// A linked GLSL ES 3.00 program and its uniform locations, looked up by name.

#include <string>

namespace Kestrel::Frontends {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Answers why it could not compile or link, or an empty string.
    std::string Build(const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned Id() const { return _program; }

private:
    unsigned _program = 0;
};

}  // namespace Kestrel::Frontends
