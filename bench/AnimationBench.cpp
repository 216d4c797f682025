// One frame of many clip players, each moving a child along a keyframed
// track, as every vehicle of a large board leaving at once would.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace {

using namespace Kestrel::Engine;

AnimationClip LongDrive() {
    AnimationClip clip;
    clip.name = "Drive";
    // The last keys lie at time 1, which steps of 1/60 s pass after about 60 frames. Looping keeps
    // every player sampling its tracks however many iterations the benchmark runs.
    clip.loop = true;
    // The track finds its target by node name, so "Moving" has to match the child created for each
    // vehicle below.
    clip.tracks.push_back({"Moving", TrackProperty::LocalPosition,
                           {{0, {0, 0, 0}}, {0.6f, {0, 0.15f, 0.7f}}, {1, {0, 0, 1}}}});
    clip.tracks.push_back({"Moving", TrackProperty::LocalRotation,
                           {{0, {0, 0, 0}}, {0.6f, {-6, 0, 0}}, {1, {0, 0, 0}}}});
    return clip;
}

void BM_OneFrameOfClipPlayers(benchmark::State& state) {
    FrameLoop loop;
    loop.SetFixedStep(1.0f / 60.0f);
    for (int i = 0; i < state.range(0); ++i) {
        SceneNode* vehicle = loop.ActiveScene().CreateNode("car" + std::to_string(i));
        vehicle->CreateChild("Moving");
        auto* player = vehicle->AddComponent<ClipPlayer>();
        player->AddClip(LongDrive());
        player->Play("Drive");
    }
    // One step goes by untimed, so work done only on a player's first frame stays out of the
    // measurement.
    loop.StepFixed();
    for (auto _ : state) loop.StepFixed();
    // Counts one item per player per frame, so the rates for 100, 1000 and 3000 players can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OneFrameOfClipPlayers)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
