// The level tools' speed goals: solving the hardest shipped level (the one
// whose search sees the most states) under 10 ms, a 10 x 10 board with 30
// vehicles under 100 ms, and generating a 6 x 6 level that needs 8 swipes
// under a second (the median over seeds, counter median_s).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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

// Ten by ten, thirty vehicles of three colours in three bands, exits on
// three sides, fences that make them queue.
BoardState TenByTenWithThirtyVehicles() {
    BoardState board(10, 10, false);
    board.AddExit({{9, 2}, ColorType::Red, MoveDirection::Up, 10});
    board.AddExit({{4, 9}, ColorType::Green, MoveDirection::Right, 10});
    board.AddExit({{0, 6}, ColorType::Blue, MoveDirection::Down, 10});
    board.AddExit({{7, 0}, ColorType::Red, MoveDirection::Left, 10});
    for (int column = 1; column < 9; column += 2) board.AddFence({5, column}, Wall::Up);
    for (int row = 1; row < 9; row += 3) board.AddFence({row, 4}, Wall::Right);
    board.SetHole({3, 3});
    board.SetHole({6, 6});
    int placed = 0;
    for (int row = 1; row < 9 && placed < 30; ++row)
        for (int column = 1; column < 9 && placed < 30; ++column) {
            if (board.IsHole({row, column}) || (row + column) % 2 == 0) continue;
            board.AddVehicle(static_cast<ColorType>(placed % 3), {row, column});
            ++placed;
        }
    return board;
}

void BM_SolveTenByTenWithThirtyVehicles(benchmark::State& state) {
    const BoardState board = TenByTenWithThirtyVehicles();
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
BENCHMARK(BM_SolveTenByTenWithThirtyVehicles)->Unit(benchmark::kMillisecond);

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
