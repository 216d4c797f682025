// One frame of the move handler while 3,000 vehicles travel: every record
// steps its mover along the speed curve and its vehicle's node is moved.
// The turn is planned on a 100 x 100 scene board whose rows each hold a
// train of 30 vehicles swiped to the right; the travel time is long enough
// that none of them arrives while the frames are measured.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/TileGrid.h"
#include "engine/assets/BoolEvent.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/MapBuilder.h"
#include "game/movement/MovableTile.h"
#include "support/BenchMap.h"
#include "game/movement/MoveHandler.h"
#include "game/movement/SwipeDetector.h"

namespace {

using namespace Kestrel;

// Lets the benchmark call the per-frame step without the rest of the frame.
class SteppedMoveHandler : public MoveHandler {
public:
    void Step() { OnFrame(); }
};

struct TravellingBoard {
    // secondsPerCell 0: every move is over at its first step.
    TravellingBoard(int rows, int columns, int vehiclesPerRow, float secondsPerCell) {
        Engine::SceneNode* gridNode = loop.ActiveScene().CreateNode("Grid");
        auto* grid = gridNode->AddComponent<Engine::TileGrid>();
        Engine::SceneNode* ground = gridNode->CreateChild("Ground");
        Engine::SceneNode* vehicles = gridNode->CreateChild("Vehicles");
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                Engine::SceneNode* node = ground->CreateChild("Ground");
                node->SetPosition({column + 0.5f, 0, row + 0.5f});
                node->AddComponent<EnvironmentTile>();
                if (column >= vehiclesPerRow) continue;
                Engine::SceneNode* car = vehicles->CreateChild("Car " + std::to_string(row) + "," + std::to_string(column));
                car->SetPosition({column + 0.5f, 0, row + 0.5f});
                car->AddComponent<MovableTile>();
            }
        map = Bench::BuildMap(loop, *gridNode, *grid, *ground);

        handler = loop.ActiveScene().CreateNode("Moves")->AddComponent<SteppedMoveHandler>();
        handler->SetInput(&input);
        handler->SetTravelTime(secondsPerCell);
        handler->Initialize(nullptr, map);
        loop.StepFixed();
        handler->HandleSwipe({1, 0}, MoveDirection::Right);
        loop.StepFixed();  // the turning wait (none) is over: the vehicles travel
    }

    Engine::FrameLoop loop;
    Engine::BoolEvent input{"Input"};
    MapBuilder* map = nullptr;
    SteppedMoveHandler* handler = nullptr;
};

void BM_MoveHandlerFrame(benchmark::State& state) {
    // 1,000 s per cell: nobody arrives during the measurement.
    TravellingBoard board(100, 100, static_cast<int>(state.range(0)), 1000);
    if (!board.handler->IsMoving) state.SkipWithError("the vehicles are not travelling");
    for (auto _ : state) board.handler->Step();
    const auto travelling = static_cast<double>(board.handler->ObjectsToMove().size());
    if (travelling != 100.0 * static_cast<double>(state.range(0))) state.SkipWithError("a vehicle arrived");
    state.counters["travelling"] = travelling;
    state.counters["perVehicle"] =
        benchmark::Counter(travelling, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// vehicles per row of a 100 x 100 board: 30 is the goal of 3,000 vehicles.
BENCHMARK(BM_MoveHandlerFrame)->Arg(30)->Arg(10)->Arg(60)->Unit(benchmark::kMicrosecond);

// The start of a turn: plan every vehicle, make its record, start its move
// and write its new position. The vehicles go right and left by turns; the
// frames that finish each turn are not measured.
void BM_MoveHandlerTurnStart(benchmark::State& state) {
    TravellingBoard board(100, 100, static_cast<int>(state.range(0)), 0);
    bool left = false;
    for (auto _ : state) {
        state.PauseTiming();
        for (int frame = 0; frame < 5 && !board.input.IsActive(); ++frame) board.loop.StepFixed();
        if (!board.input.IsActive()) {
            state.SkipWithError("the previous turn did not end");
            break;
        }
        left = !left;
        state.ResumeTiming();
        board.handler->HandleSwipe(left ? Engine::Vec2i{-1, 0} : Engine::Vec2i{1, 0},
                                   left ? MoveDirection::Left : MoveDirection::Right);
    }
    state.counters["vehicles"] = static_cast<double>(board.map->MovableObjects().size());
}

BENCHMARK(BM_MoveHandlerTurnStart)->Arg(30)->Arg(10)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
