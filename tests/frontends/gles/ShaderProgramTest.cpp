// Shader programs built in an off-screen OpenGL ES context (Mesa's software
// renderer): their uniforms are looked up once, and a uniform a program does
// not have stops the build instead of setting nothing at every draw.

#include "frontends/gles/ShaderProgram.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontends/desktop/GlWindow.h"
#include "frontends/gles/GlApi.h"

namespace Kestrel::Frontends {
namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec2 uOffset;
void main() { gl_Position = vec4(aCorner + uOffset, 0.0, 1.0); }
)";

// uUnused is declared but has no effect, so the compiler drops it.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
uniform float uUnused;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

class ShaderProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlWindow::Options options;
        options.offscreen = true;
        options.width = options.height = 16;
        std::string error;
        window = GlWindow::Open(options, &error);
        if (!window) GTEST_SKIP() << "no OpenGL ES context can be created here: " << error;
    }

    std::unique_ptr<GlWindow> window;
};

TEST_F(ShaderProgramTest, LooksUpEveryUniformOnceWhenBuiltAndTheLocationsSetThem) {
    ShaderProgram program;
    int offset = -1, color = -1;
    ASSERT_EQ(program.Build(kVertex, kFragment, {{"uOffset", &offset}, {"uColor", &color}}), "");
    EXPECT_GE(offset, 0);
    EXPECT_GE(color, 0);
    EXPECT_NE(offset, color);
    // The locations found are the program's own: a colour set through one reads back.
    program.Use();
    glUniform4f(color, 0.25f, 0.5f, 0.75f, 1);
    float read[4] = {};
    glGetUniformfv(program.Id(), color, read);
    EXPECT_FLOAT_EQ(read[2], 0.75f);
}

struct MissingCase {
    const char* name;
    const char* uniform;
};

class ShaderProgramMissingTest : public ShaderProgramTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ShaderProgramMissingTest, AUniformTheProgramLacksIsAnErrorNamingIt) {
    ShaderProgram program;
    int offset = -1, color = -1, missing = -1;
    const std::string error =
        program.Build(kVertex, kFragment, {{"uOffset", &offset}, {GetParam().uniform, &missing}, {"uColor", &color}});
    EXPECT_NE(error.find(std::string("uniform ") + GetParam().uniform + " is not in the program"), std::string::npos)
        << error;
}

INSTANTIATE_TEST_SUITE_P(Uniforms, ShaderProgramMissingTest,
                         ::testing::Values(MissingCase{"Misspelt", "uColour"}, MissingCase{"Undeclared", "uScale"},
                                           MissingCase{"DeclaredButUnused", "uUnused"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShaderProgramTest, ASourceThatDoesNotCompileSaysWhichShader) {
    ShaderProgram program;
    const std::string error = program.Build(kVertex, "#version 300 es\nvoid main() { nonsense; }\n");
    EXPECT_EQ(error.rfind("fragment shader: ", 0), 0u) << error;
}

}  // namespace
}  // namespace Kestrel::Frontends
