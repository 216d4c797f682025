// The time to draw one frame of the largest shipped level in the desktop
// window at 540 x 960, on whatever OpenGL ES driver the machine has (Mesa's
// software renderer, llvmpipe, without a GPU), and its share of the 16.7 ms
// a frame has at 60 frames per second.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <string>

#include "frontends/desktop/DesktopGame.h"
#include "game/board/LevelFileReader.h"

namespace {

using namespace Kestrel;

constexpr double kFrameBudgetSeconds = 1.0 / 60;

void DrawLargestLevel(benchmark::State& state) {
    const std::string content = std::string(KESTREL_SOURCE_DIR) + "/content";
    std::vector<LevelFile> levels{LevelFileReader::Read(content + "/levels/11-gridlock.json")};
    Frontends::DesktopGame game(content, std::move(levels));
    Frontends::GlWindow::Options options;
    options.offscreen = true;
    if (std::string error = game.Open(options); !error.empty()) {
        state.SkipWithError(("no OpenGL ES context: " + error).c_str());
        return;
    }
    game.Step(1.0f / 60);
    game.Step(1.0f / 60);
    double drawing = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Draw();
        glFinish();  // the software renderer has drawn every pixel
        drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perFrame = drawing / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = perFrame * 1000;
    state.counters["share_of_16.7ms"] = perFrame / kFrameBudgetSeconds;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(DrawLargestLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
