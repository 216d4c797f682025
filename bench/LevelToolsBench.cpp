// The level tools' speed goals: solving the hardest shipped level (the one
// whose search sees the most states) under 10 ms, a 10 x 10 board with 30
// vehicles under 100 ms, and generating a 6 x 6 level that needs 8 swipes
// under a second (the median over seeds, counter median_s). Also what a
// hint costs a frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/app/HintFinder.h"
#include "game/board/BoardState.h"
#include "game/board/LevelFileReader.h"
#include "game/movement/BoardSolver.h"
#include "tools/LevelGenerator.h"

namespace {

using namespace Kestrel;

BoardState HardestShippedLevel(std::string* name) {
    BoardState hardest;
    std::size_t most = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KESTREL_SOURCE_DIR) + "/content/levels")) {
        if (entry.path().extension() != ".json") continue;
        BoardState board = BoardState::FromLevel(LevelFileReader::Read(entry.path()));
        const std::size_t states = BoardSolver::Solve(board).states;
        if (states <= most) continue;
        most = states;
        hardest = std::move(board);
        *name = entry.path().filename().string();
    }
    return hardest;
}

void BM_SolveHardestShippedLevel(benchmark::State& state) {
    std::string name;
    const BoardState board = HardestShippedLevel(&name);
    BoardSolver::Answer answer;
    for (auto _ : state) {
        answer = BoardSolver::Solve(board);
        benchmark::DoNotOptimize(answer.states);
    }
    state.SetLabel(name);
    state.counters["swipes"] = static_cast<double>(answer.swipes.size());
    state.counters["states"] = static_cast<double>(answer.states);
}
BENCHMARK(BM_SolveHardestShippedLevel)->Unit(benchmark::kMillisecond);

// What a hint costs a frame: one Step of the search (HintFinder's
// expansions per frame) on the shipped level with the most vehicles, where
// an expansion costs the most. Searches that end are started again.
void BM_HintStepPerFrame(benchmark::State& state) {
    BoardState busiest;
    std::string name;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KESTREL_SOURCE_DIR) + "/content/levels")) {
        if (entry.path().extension() != ".json") continue;
        BoardState board = BoardState::FromLevel(LevelFileReader::Read(entry.path()));
        if (board.Vehicles().size() <= busiest.Vehicles().size()) continue;
        busiest = std::move(board);
        name = entry.path().filename().string();
    }
    HintFinder finder;
    for (auto _ : state) {
        if (!finder.IsSearching()) finder.Start(busiest);
        benchmark::DoNotOptimize(finder.Step());
    }
    state.SetLabel(name);
    state.counters["vehicles"] = static_cast<double>(busiest.Vehicles().size());
}
BENCHMARK(BM_HintStepPerFrame)->Unit(benchmark::kMillisecond);

// Ten by ten boards with thirty vehicles (bench/levels): one colour that
// packs into corners, two colours that start apart, and three colours in
// fenced lanes whose search must see every state to prove the board cannot
// be cleared.
void BM_SolveTenByTenWithThirtyVehicles(benchmark::State& state, const char* file) {
    const BoardState board =
        BoardState::FromLevel(LevelFileReader::Read(std::string(KESTREL_SOURCE_DIR) + "/bench/levels/" + file));
    BoardSolver::Answer answer;
    for (auto _ : state) {
        answer = BoardSolver::Solve(board);
        benchmark::DoNotOptimize(answer.states);
    }
    state.counters["vehicles"] = static_cast<double>(board.Vehicles().size());
    state.counters["swipes"] = static_cast<double>(answer.swipes.size());
    state.counters["states"] = static_cast<double>(answer.states);
    state.counters["solved"] = answer.verdict == BoardSolver::Verdict::Solved ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_SolveTenByTenWithThirtyVehicles, one_colour, "ten-by-ten-one-colour.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveTenByTenWithThirtyVehicles, two_colours, "ten-by-ten-two-colours.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveTenByTenWithThirtyVehicles, lanes, "ten-by-ten-lanes.json")->Unit(benchmark::kMillisecond);

constexpr int kGenerateSeeds = 11;

void BM_GenerateSixBySixNeedingEightSwipes(benchmark::State& state) {
    std::vector<double> seconds;
    int found = 0;
    for (auto _ : state) {
        seconds.clear();
        found = 0;
        for (int seed = 1; seed <= kGenerateSeeds; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            const auto result = Tools::LevelGenerator::Generate({6, 6, 3, 8, 8, static_cast<std::uint64_t>(seed)});
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            found += result.level ? 1 : 0;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_s"] = seconds[seconds.size() / 2];
    state.counters["found"] = found;
}
BENCHMARK(BM_GenerateSixBySixNeedingEightSwipes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
