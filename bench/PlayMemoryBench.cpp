// The peak memory of a headless play through every shipped level: a child
// process plays each level in turn with seeded random swipes until it is
// complete (or a swipe limit passes) and the parent reads the child's peak
// resident set from the kernel (wait4's ru_maxrss). The child starts as a
// copy of this small benchmark program, whose own pages count as well.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <random>

#include "support/BenchLevel.h"

namespace {

using namespace Kestrel;

constexpr int kSwipesPerLevel = 400;
constexpr int kFramesPerSwipe = 60 * 60;  // a turn that lasts a minute is stuck

// Answers the number of levels completed.
int PlayEveryLevel(unsigned seed) {
    constexpr MoveDirection kDirections[] = {MoveDirection::Up, MoveDirection::Left, MoveDirection::Down,
                                             MoveDirection::Right};
    std::mt19937 random(seed);
    int completed = 0;
    for (const auto& file : Bench::ShippedLevels()) {
        auto level = std::make_unique<Bench::BenchLevel>(LevelFileReader::Read(file));
        if (!level->failure.empty()) return -1;
        for (int swipe = 0; swipe < kSwipesPerLevel && !level->IsComplete(); ++swipe) {
            level->Swipe(kDirections[random() % std::size(kDirections)]);
            level->Frame();
            for (int frame = 0; frame < kFramesPerSwipe && !level->IsReady(); ++frame) level->Frame();
        }
        if (level->IsComplete()) ++completed;
        for (int frame = 0; frame < 60; ++frame) level->Frame();  // the end of the level: celebration, trucks
    }
    return completed;
}

void BM_PeakMemoryOfPlay(benchmark::State& state) {
    double peakMegabytes = 0;
    int completed = 0;
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child < 0) {
            state.SkipWithError("fork failed");
            return;
        }
        if (child == 0) {
            const int levels = PlayEveryLevel(7);
            ::_exit(levels < 0 ? 255 : levels);
        }
        int status = 0;
        rusage usage{};
        if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) {
            state.SkipWithError("the child did not play every level");
            return;
        }
        completed = WEXITSTATUS(status);
        peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
    }
    state.counters["peakMB"] = peakMegabytes;
    state.counters["levels"] = static_cast<double>(Bench::ShippedLevels().size());
    state.counters["completed"] = completed;
}
BENCHMARK(BM_PeakMemoryOfPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
