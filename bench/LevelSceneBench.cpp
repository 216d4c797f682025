// Frames of real level scenes, expanded from level files as the game plays
// them: an idle board of 10 x 10 and of 200 x 200 cells (a frame must not
// grow with the cells nobody works on), the largest shipped level in play
// (turns, exits, tweens, particles: everything a player's frame runs), and
// the start-up from nothing to the first frame of the first shipped level.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

#include "support/BenchLevel.h"

namespace {

using namespace Kestrel;
using Bench::BenchLevel;

// Building a 200 x 200 scene takes seconds, and Google Benchmark calls a
// benchmark several times: one board per size for the whole run. They are
// never destroyed: at exit the game's own registries may already be gone.
BenchLevel& IdleBoard(int side) {
    static auto* boards = new std::map<int, std::unique_ptr<BenchLevel>>;
    auto& board = (*boards)[side];
    if (!board) board = std::make_unique<BenchLevel>(Bench::SquareBoard(side));
    return *board;
}

void BM_IdleBoardFrame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    BenchLevel& board = IdleBoard(side);
    if (!board.failure.empty()) {
        state.SkipWithError(board.failure.c_str());
        return;
    }
    for (auto _ : state) board.Frame();
    state.counters["components"] = static_cast<double>(board.Loop().LiveComponentCount());
    state.counters["frameHooks"] = static_cast<double>(board.Loop().FrameHookCount());
}
BENCHMARK(BM_IdleBoardFrame)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

LevelFile LargestShippedLevel() {
    LevelFile largest;
    for (const auto& file : Bench::ShippedLevels()) {
        LevelFile level = LevelFileReader::Read(file);
        if (level.rows * level.columns > largest.rows * largest.columns) largest = level;
    }
    return largest;
}

// Every frame of play: a swipe as soon as input reopens (a seeded random
// direction), the level played again from the start once it is complete.
void BM_LargestShippedLevelFrame(benchmark::State& state) {
    const LevelFile level = LargestShippedLevel();
    auto board = std::make_unique<BenchLevel>(level);
    if (!board->failure.empty()) {
        state.SkipWithError(board->failure.c_str());
        return;
    }
    constexpr MoveDirection kDirections[] = {MoveDirection::Up, MoveDirection::Left, MoveDirection::Down,
                                             MoveDirection::Right};
    std::mt19937 random(18);
    long long turns = 0;
    long long plays = 1;
    for (auto _ : state) {
        if (board->IsComplete()) {
            state.PauseTiming();
            board.reset();  // the old scene goes first: one level scene at a time
            board = std::make_unique<BenchLevel>(level);
            ++plays;
            state.ResumeTiming();
        }
        if (board->IsReady()) {
            board->Swipe(kDirections[random() % std::size(kDirections)]);
            ++turns;
        }
        board->Frame();
    }
    state.counters["turns"] = static_cast<double>(turns);
    state.counters["plays"] = static_cast<double>(plays);
    state.counters["cells"] = level.rows * level.columns;
}
BENCHMARK(BM_LargestShippedLevelFrame)->Unit(benchmark::kMicrosecond);

// From no frame loop at all to the end of the first frame of the first
// shipped level: the level file read, component types registered, content
// read, the level expanded and loaded, creation and first-frame hooks run.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    const std::filesystem::path firstFile = Bench::ShippedLevels().front();
    for (auto _ : state) {
        auto level = std::make_unique<BenchLevel>(LevelFileReader::Read(firstFile));
        if (!level->failure.empty()) state.SkipWithError(level->failure.c_str());
        benchmark::DoNotOptimize(level->Scene().mapBuilder.Get());
        state.PauseTiming();  // not the teardown
        level.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
