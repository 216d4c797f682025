// One SaveChanged(): serialise the record, scramble it, write a temporary
// file, flush it to disk and rename it over the save file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "game/levels/GameSaver.h"
#include "game/GameSaver/SavePlatform.h"

namespace {

using Kestrel::GameSaver::GameSaver;
using Kestrel::GameSaver::GameSaverBase;
using Kestrel::GameSaver::SavePlatform;

void SaveChanged(benchmark::State& state, bool developmentBuild) {
    auto directory = std::filesystem::temp_directory_path() / ("kestrel-save-bench-" + std::to_string(::getpid()));
    GameSaverBase::ForgetEverything();
    SavePlatform::Use(directory, Kestrel::Engine::BuildFlags{developmentBuild, false});
    GameSaver::Save();
    for (auto _ : state) {
        GameSaver::Save().Attempts += 1;
        GameSaver::SaveChanged();
    }
    GameSaverBase::ForgetEverything();
    std::filesystem::remove_all(directory);
}

void BM_SaveChangedScrambled(benchmark::State& state) { SaveChanged(state, false); }
void BM_SaveChangedPlain(benchmark::State& state) { SaveChanged(state, true); }

BENCHMARK(BM_SaveChangedScrambled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveChangedPlain)->Unit(benchmark::kMicrosecond);

}  // namespace
