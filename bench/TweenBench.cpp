// One frame of the tween library with 10,000 running tweens. Goal: under
// 1 ms per update (6 % of a 60 Hz frame).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"
#include "tween/TweenSystem.h"

namespace {

using namespace Kestrel;

constexpr int kTweenCount = 10000;
constexpr float kLong = 1e6f;  // no tween ends during the benchmark

// Runs one update per iteration on game time of 1/60 s per frame.
void RunFrames(benchmark::State& state, Engine::FrameLoop& loop) {
    Tween::TweenSystem& tweens = Tween::TweenSystem::Of(loop);
    loop.Time().Advance(1.0f / 60);
    tweens.Update();  // every tween begins
    for (auto _ : state) {
        loop.Time().Advance(1.0f / 60);
        tweens.Update();
    }
    state.counters["tweens"] = static_cast<double>(tweens.LiveCount());
}

void BM_UpdateTenThousandMoves(benchmark::State& state) {
    Engine::FrameLoop loop;
    for (int i = 0; i < kTweenCount; ++i) {
        Engine::SceneNode* node = loop.ActiveScene().CreateNode("Node");
        Tween::LocalMove(*node, {1, 2, 3}, kLong).SetEase(Tween::Easing::InOutQuad);
    }
    RunFrames(state, loop);
}
BENCHMARK(BM_UpdateTenThousandMoves)->Unit(benchmark::kMicrosecond);

// The mix the game plays: moves, rotations, punches, shakes and turn-like
// sequences of a rotation joined by two axis moves.
void BM_UpdateTenThousandMixed(benchmark::State& state) {
    Engine::FrameLoop loop;
    Tween::TweenSystem& tweens = Tween::TweenSystem::Of(loop);
    int made = 0;
    while (made < kTweenCount) {
        Engine::SceneNode& node = *loop.ActiveScene().CreateNode("Node");
        Tween::LocalMove(node, {1, 2, 3}, kLong);
        Tween::LocalRotate(node, Engine::Vec3{0, 90, 0}, kLong).SetLoops(-1, Tween::LoopMode::Yoyo);
        Tween::PunchLocalRotation(node, {0, 0, 20}, kLong, {.vibrato = 5, .elasticity = 0.2f});
        Tween::ShakeLocalPosition(node, {0.1f, 0, 0.1f}, kLong);
        Tween::TweenSequence turn = tweens.Sequence();
        turn.Append(Tween::LocalRotate(node, Engine::Vec3{0, 90, 0}, kLong))
            .Join(Tween::LocalMoveX(node, 1, kLong))
            .Join(Tween::LocalMoveZ(node, 1, kLong));
        made += 5;  // the sequence counts as one running tween
    }
    RunFrames(state, loop);
}
BENCHMARK(BM_UpdateTenThousandMixed)->Unit(benchmark::kMicrosecond);

}  // namespace
