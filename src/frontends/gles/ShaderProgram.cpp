/*
 * Builds a GL program in stages: compile the vertex shader, compile the fragment shader, link,
 * then look up the uniforms. Each stage runs only if the one before it succeeded, and the first
 * failure's text is what the caller gets back.
 */
#include "frontends/gles/ShaderProgram.h"

#include <vector>

#include "frontends/gles/GlApi.h"

namespace Kestrel::Frontends {

namespace {

// Hands out the shader's handle even when compiling fails, so that Build can delete it on either
// path.
std::string Compile(GLenum kind, const char* source, GLuint& shader) {
    shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One zeroed byte more than the reported length, so the log ends in a terminator even when the
    // driver reports a length of 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (_program) glDeleteProgram(_program);
}

std::string ShaderProgram::Build(const char* vertexSource, const char* fragmentSource,
                                 std::initializer_list<UniformSlot> uniforms) {
    GLuint vertex = 0, fragment = 0;
    std::string error = Compile(GL_VERTEX_SHADER, vertexSource, vertex);
    if (error.empty()) error = Compile(GL_FRAGMENT_SHADER, fragmentSource, fragment);
    if (error.empty()) {
        _program = glCreateProgram();
        glAttachShader(_program, vertex);
        glAttachShader(_program, fragment);
        glLinkProgram(_program);
        GLint ok = 0;
        glGetProgramiv(_program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(_program, sizeof log, nullptr, log);
            error = std::string("link: ") + log;
        }
    }
    // A vertex error leaves fragment at 0. GL keeps an attached shader alive until its program is
    // deleted, so a linked program still works.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!error.empty()) return error;
    for (const UniformSlot& uniform : uniforms) {
        *uniform.location = glGetUniformLocation(_program, uniform.name);
        if (*uniform.location < 0)
            return std::string("uniform ") + uniform.name + " is not in the program (misspelt, or unused)";
    }
    return {};
}

void ShaderProgram::Use() const { glUseProgram(_program); }

}  // namespace Kestrel::Frontends
