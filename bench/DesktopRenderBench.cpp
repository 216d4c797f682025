// The time to draw one frame of the largest shipped level (most cells, then
// most vehicles) in the desktop window at 540 x 960, on whatever OpenGL ES driver the machine has (Mesa's
// software renderer, llvmpipe, without a GPU), and its share of the 16.7 ms
// a frame has at 60 frames per second.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <tuple>

#include "frontends/desktop/DesktopGame.h"
#include "game/app/LevelPlaylist.h"
#include "game/board/LevelFileReader.h"

namespace {

using namespace Kestrel;

constexpr double kFrameBudgetSeconds = 1.0 / 60;

LevelFile LargestShippedLevel(const std::string& content) {
    LevelFile largest;
    for (const auto& entry : std::filesystem::directory_iterator(content + "/levels")) {
        if (entry.path().extension() != ".json") continue;
        LevelFile level = LevelFileReader::Read(entry.path());
        if (std::make_tuple(level.rows * level.columns, level.vehicles.size()) >
            std::make_tuple(largest.rows * largest.columns, largest.vehicles.size()))
            largest = std::move(level);
    }
    return largest;
}

void DrawLargestLevel(benchmark::State& state) {
    const std::string content = std::string(KESTREL_SOURCE_DIR) + "/content";
    std::vector<LevelFile> levels{LargestShippedLevel(content)};
    const std::string name = levels.front().name;
    Frontends::DesktopGame game(std::make_unique<LevelPlaylist>(content, std::move(levels)));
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
    state.SetLabel(name + " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(DrawLargestLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
