// The cost of the feedback a front-end draws and plays every frame: a frame
// of 10,000 live particles, and one 10 ms mixer pull with 32 sounds playing.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace {

using namespace Kestrel::Engine;

void FrameOfLiveParticles(benchmark::State& state) {
    constexpr int kSystems = 10;
    constexpr int kPerSystem = 1000;
    FrameLoop loop;
    ParticleWorld& world = loop.Service<ParticleWorld>();
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < kSystems; ++i) {
        auto* system = loop.ActiveScene().CreateNode("Burst")->AddComponent<ParticleSystem>();
        system->SetCount(kPerSystem);
        system->SetLifetime(1e9f);  // they stay alive for the whole run
        systems.push_back(system);
    }
    for (ParticleSystem* system : systems) system->Play();
    for (auto _ : state) {
        // Steps the particle world directly instead of the whole frame loop, so the time holds
        // particle work only.
        world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(systems.front()->Particles().data());
    }
    // Read from the world after the run rather than computed, so the counter shows whether all 10
    // x 1000 particles were really alive.
    state.counters["particles"] = static_cast<double>(world.LiveParticleCount());
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(world.LiveParticleCount()));
}
BENCHMARK(FrameOfLiveParticles);

void MixerPullWith32Sounds(benchmark::State& state) {
    constexpr int kSounds = 32;
    // A hundredth of the frames in one second, whatever the mixer's output rate is.
    constexpr std::size_t kFrames = AudioMixer::kOutputRate / 100;  // 10 ms
    FrameLoop loop;
    AudioMixer& mixer = loop.Service<AudioMixer>();
    mixer.SetOutputAttached(true);
    std::vector<float> samples(22050);
    // A repeating ramp instead of silence: sample 199 is 0.4975 and sample 200 drops back to 0.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % 200) / 400.0f;
    // 22,050 samples at 22,050 per second on one channel make one second of sound, which 100 pulls
    // of 10 ms cover.
    AudioClip clip(22050, 1, samples);  // resampled, as the game's clips are
    for (int i = 0; i < kSounds; ++i) mixer.Play(clip, 0.5f, true, nullptr, nullptr);
    // Sized for every channel of each frame, and allocated once so that the loop times mixing
    // without allocation of this buffer.
    std::vector<float> out(kFrames * AudioMixer::kOutputChannels);
    for (auto _ : state) {
        mixer.Mix(out);
        benchmark::DoNotOptimize(out.data());
    }
    // Items are output frames, not multiplied by the 32 sounds, so items per second divided by the
    // output rate tells how many times faster than playback the mixer runs.
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(kFrames));
}
BENCHMARK(MixerPullWith32Sounds);

}  // namespace
