// Planning one turn: every vehicle's target, exit and bump on a scene board
// built the way a level scene is (ground tiles with fences and holes,
// vehicles, map builder). Counters: vehicles, cells walked, and the time per
// (vehicle + cell walked), which stays flat when planning is linear in them.
// Also the board's rebuild, which must stay linear in the tiles.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/TileGrid.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/FenceTile.h"
#include "game/board/MapBuilder.h"
#include "game/movement/AcrossLineChecker.h"
#include "game/movement/MovableTile.h"
#include "support/BenchMap.h"

namespace {

using namespace Kestrel;

struct BenchBoard {
    BenchBoard(int rows, int columns, int vehicleCount) {
        std::mt19937 random(12345);
        Engine::SceneNode* gridNode = loop.ActiveScene().CreateNode("Grid");
        auto* grid = gridNode->AddComponent<Engine::TileGrid>();
        Engine::SceneNode* ground = gridNode->CreateChild("Ground");
        Engine::SceneNode* vehicles = gridNode->CreateChild("Vehicles");
        std::vector<int> freeCells;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const bool border = row == 0 || column == 0 || row == rows - 1 || column == columns - 1;
                if (!border && random() % 50 == 0) continue;  // a hole
                Engine::SceneNode* node = ground->CreateChild("Ground");
                node->SetPosition({column + 0.5f, 0, row + 0.5f});
                node->AddComponent<EnvironmentTile>();
                if (random() % 20 == 0) {
                    static const Engine::Vec3 sides[] = {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}};
                    Engine::SceneNode* fence = node->CreateChild("Fence");
                    fence->SetLocalPosition(sides[random() % 4]);
                    fence->AddComponent<FenceTile>();
                }
                freeCells.push_back(row * columns + column);
            }
        std::shuffle(freeCells.begin(), freeCells.end(), random);
        for (int i = 0; i < vehicleCount && i < static_cast<int>(freeCells.size()); ++i) {
            Engine::SceneNode* node = vehicles->CreateChild("Car" + std::to_string(i));
            node->SetPosition({freeCells[i] % columns + 0.5f, 0, freeCells[i] / columns + 0.5f});
            node->AddComponent<MovableTile>();
        }
        map = Bench::BuildMap(loop, *gridNode, *grid, *ground);
        loop.StepFixed();
        checker = std::make_unique<AcrossLineChecker>(map, false);
    }

    // One turn's planning, as the move handler does it.
    void Plan(Engine::Vec2i swipe, MoveDirection direction) {
        table.clear();
        checker->SetDirection(swipe, direction);
        for (TilePositionPair& pair : map->MovableObjects())
            benchmark::DoNotOptimize(checker->GetTargetPositionAndOtherInLine(pair.Tile.Get(), table));
    }

    long CellsWalked() {
        long walked = 0;
        for (TilePositionPair& pair : map->MovableObjects()) {
            const Engine::Vec2i from = pair.Tile->Position();
            const Engine::Vec2i to = table.at(pair.Tile.Get()).Target;
            walked += std::abs(to.x - from.x) + std::abs(to.y - from.y);
        }
        return walked;
    }

    Engine::FrameLoop loop;
    MapBuilder* map = nullptr;
    std::unique_ptr<AcrossLineChecker> checker;
    TileTargetDictionary table;
};

void BM_PlanTurn(benchmark::State& state) {
    BenchBoard board(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    for (auto _ : state) board.Plan({1, 0}, MoveDirection::Right);
    const long vehicles = static_cast<long>(board.map->MovableObjects().size());
    const long walked = board.CellsWalked();
    state.counters["vehicles"] = static_cast<double>(vehicles);
    state.counters["cellsWalked"] = static_cast<double>(walked);
    state.counters["perItem"] = benchmark::Counter(static_cast<double>(vehicles + walked),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// rows, columns, vehicles: the goal board first, then the sizes that show the growth.
BENCHMARK(BM_PlanTurn)
    ->Args({100, 100, 3000})
    ->Args({100, 100, 750})
    ->Args({100, 100, 1500})
    ->Args({100, 100, 6000})
    ->Args({100, 100, 9000})
    ->Args({200, 200, 3000})
    ->Args({200, 200, 12000})
    ->Args({400, 400, 3000})
    ->Unit(benchmark::kMicrosecond);

// Rebuilding the board of a level scene (align, classify fences, cells,
// vehicles, exits); rows, columns, vehicles.
void BM_MakeArray(benchmark::State& state) {
    BenchBoard board(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    for (auto _ : state) board.map->MakeArray();
    state.counters["cells"] = static_cast<double>(state.range(0) * state.range(1));
}

BENCHMARK(BM_MakeArray)->Args({100, 100, 3000})->Args({200, 200, 12000})->Unit(benchmark::kMillisecond);

}  // namespace
