// Parsing data files with the readers' own JSON parser (duplicate-key check,
// places for faults): 10 MB of small objects in one array, the shape that
// made a duplicate-key check which rescans its parent quadratic, and one
// object of 100,000 keys, which an ordered object searched on every insert
// makes quadratic too. Both should take about as long as reading the text.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/Json.h"
#include "engine/data/JsonDocumentParser.h"
#include "game/board/LevelFileReader.h"

namespace {

using namespace Kestrel;

std::string SmallObjects(std::size_t bytes) {
    std::string text = "[";
    for (int i = 0; text.size() < bytes; ++i)
        text.append(i ? "," : "").append(R"({"cell":[)" + std::to_string(i % 50) + R"(,3],"side":"Up"})");
    return text + "]";
}

std::string ManyKeys(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text.append(i ? "," : "").append("\"key" + std::to_string(i) + "\":" + std::to_string(i));
    return text + "}";
}

void ParseTenMegabytesOfSmallObjects(benchmark::State& state) {
    const std::string text = SmallObjects(10 * 1024 * 1024);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::JsonDocumentParser::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseTenMegabytesOfSmallObjects)->Unit(benchmark::kMillisecond);

void ParseOneObjectOf100000Keys(benchmark::State& state) {
    const std::string text = ManyKeys(100000);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::JsonDocumentParser::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseOneObjectOf100000Keys)->Unit(benchmark::kMillisecond);

// A level file near the largest the reader accepts: 2,500 fences on a
// 50 x 50 board, read, checked and validated.
void ReadAFullSizeLevelFile(benchmark::State& state) {
    std::string fences;
    for (int row = 0; row < 50; ++row)
        for (int column = 0; column < 50; ++column)
            fences.append(fences.empty() ? "" : ",")
                .append(R"({"cell":[)" + std::to_string(row) + "," + std::to_string(column) + R"(],"side":"Up"})");
    const std::string text = R"({"format":1,"rows":50,"columns":50,"fences":[)" + fences +
                             R"(],"vehicles":[{"cell":[0,0],"color":"Red"}]})";
    for (auto _ : state) benchmark::DoNotOptimize(LevelFileReader::Parse(text, "bench.json"));
}
BENCHMARK(ReadAFullSizeLevelFile)->Unit(benchmark::kMillisecond);

}  // namespace
