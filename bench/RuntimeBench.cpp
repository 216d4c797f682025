// The runtime's per-frame cost: hook dispatch over many components, and
// raising a callback list with many subscribers.

#include <benchmark/benchmark.h>

#include "engine/core/CallbackList.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace {

using Kestrel::Engine::CallbackList;
using Kestrel::Engine::Component;
using Kestrel::Engine::FrameLoop;
using Kestrel::Engine::SceneNode;

// A per-frame hook that does almost nothing, so the dispatch is measured.
class Ticker : public Component {
public:
    long long ticks = 0;

protected:
    void OnFrame() override { benchmark::DoNotOptimize(++ticks); }
};

void OneFrameWithComponents(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    constexpr int kPerNode = 10;
    FrameLoop loop;
    loop.SetFixedStep(1.0f / 60.0f);
    SceneNode* root = loop.ActiveScene().CreateNode("Root");
    for (int i = 0; i < components / kPerNode; ++i) {
        SceneNode* node = root->CreateChild("Node");
        for (int c = 0; c < kPerNode; ++c) node->AddComponent<Ticker>();
    }
    loop.StepFixed();  // the first-frame hooks are not what is measured
    for (auto _ : state) loop.StepFixed();
    state.SetItemsProcessed(state.iterations() * components);
}
BENCHMARK(OneFrameWithComponents)->Arg(10'000)->Unit(benchmark::kMicrosecond);

struct Subscriber {
    long long sum = 0;
    void Add(int value) { sum += value; }
};

void RaiseCallbackList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Subscriber> subscribers(static_cast<std::size_t>(count));
    CallbackList<int> list;
    for (auto& subscriber : subscribers) list.Subscribe(&subscriber, &Subscriber::Add);
    int value = 0;
    for (auto _ : state) list.Raise(++value);
    benchmark::DoNotOptimize(subscribers.front().sum);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RaiseCallbackList)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
