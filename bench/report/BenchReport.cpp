// Reads the JSON results of the benchmark programs (Google Benchmark's
// --benchmark_out) and prints one table: every figure's median and its share
// of the 16.7 ms frame, or of its own target where bench/targets.json gives
// one. With --check it compares the run with a baseline and reports every
// figure more than 20 % slower (exit status 1 then); --write-baseline keeps
// this run's medians as the new baseline.
//
//   bench_report TARGETS.json RESULTS_DIR [--check BASELINE.json]
//                [--write-baseline BASELINE.json]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr double kFrameMilliseconds = 1000.0 / 60.0;
constexpr double kSlowerBy = 0.20;  // --check reports what grew more than this

// One measured figure: a benchmark's median time, or a counter of it.
struct Figure {
    std::string name;   // the benchmark's run name, "/counter" for a counter
    double value = 0;   // milliseconds for times, the counter's own unit otherwise
    std::string unit;   // "ms" or the counter's unit
    std::string error;  // the benchmark skipped itself with this message
};

// What targets.json says of a figure.
struct Target {
    std::string label;
    std::optional<double> atMost;          // in the figure's unit
    std::optional<double> shareOfFrame;    // at most this share of a frame
    std::optional<std::string> relativeTo;  // at most times x that figure (+ plus)
    double times = 1;
    double plus = 0;
    std::string counter;  // the figure is this counter of the benchmark
    std::string unit;
};

double ToMilliseconds(double value, const std::string& unit) {
    if (unit == "ns") return value / 1e6;
    if (unit == "us") return value / 1e3;
    if (unit == "s") return value * 1e3;
    return value;
}

std::string Format(double value, const std::string& unit) {
    char text[64];
    if (unit != "ms") {
        std::snprintf(text, sizeof text, "%.1f %s", value, unit.c_str());
    } else if (value >= 1) {
        std::snprintf(text, sizeof text, "%.2f ms", value);
    } else if (value >= 1e-3) {
        std::snprintf(text, sizeof text, "%.2f us", value * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.1f ns", value * 1e6);
    }
    return text;
}

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, share < 0.001 ? "%.4f %%" : "%.1f %%", share * 100);
    return text;
}

// Google Benchmark writes a figure that is no number (the spread of a
// counter that is 0 in every repetition) as a bare NaN or Infinity, which
// JSON has no word for: such a value reads as null.
std::string WithNonNumbersAsNull(const std::string& text) {
    static const std::regex nonNumber(R"((:\s*)-?(NaN|nan|Infinity|inf)\b)");
    return std::regex_replace(text, nonNumber, "$1null");
}

Json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path.string() + ": cannot be opened");
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return Json::parse(WithNonNumbersAsNull(text.str()));
    } catch (const Json::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

// The medians of every results file, in the order the programs ran them.
std::vector<Figure> ReadResults(const fs::path& directory, const std::map<std::string, Target>& targets) {
    std::vector<fs::path> files;
    // A program whose benchmarks were all filtered out leaves an empty file.
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().extension() == ".json" && entry.file_size() > 0) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Figure> figures;
    for (const fs::path& path : files) {
        const Json results = ReadJson(path);
        for (const Json& run : results.value("benchmarks", Json::array())) {
            const bool failed = run.value("error_occurred", false);
            if (!failed && run.value("aggregate_name", "") != "median") continue;
            std::string name = run.value("run_name", run.value("name", ""));
            // A fixed iteration count is part of the run's name, not of the figure.
            if (auto fixed = name.find("/iterations:"); fixed != std::string::npos) name.erase(fixed);
            Figure figure{name, 0, "ms", failed ? run.value("error_message", "failed") : ""};
            if (!failed) figure.value = ToMilliseconds(run.value("real_time", 0.0), run.value("time_unit", "ns"));
            figures.push_back(figure);
            // Counters that the targets name are figures of their own.
            for (const auto& [key, target] : targets) {
                if (target.counter.empty() || key != name + "/" + target.counter) continue;
                Figure counter{key, run.value(target.counter, 0.0), target.unit, figure.error};
                figures.push_back(counter);
            }
        }
    }
    return figures;
}

std::map<std::string, Target> ReadTargets(const fs::path& path) {
    std::map<std::string, Target> targets;
    const Json document = ReadJson(path);
    for (const Json& entry : document.at("figures")) {
        Target target;
        std::string name = entry.at("benchmark").get<std::string>();
        target.label = entry.value("label", name);
        target.counter = entry.value("counter", "");
        target.unit = entry.value("unit", "ms");
        if (!target.counter.empty()) name += "/" + target.counter;
        if (entry.contains("atMost")) target.atMost = entry.at("atMost").get<double>();
        if (entry.contains("atMostShareOfFrame")) target.shareOfFrame = entry.at("atMostShareOfFrame").get<double>();
        if (entry.contains("atMostTimes")) {
            const Json& relative = entry.at("atMostTimes");
            target.relativeTo = relative.at("of").get<std::string>();
            target.times = relative.value("times", 1.0);
            target.plus = relative.value("plus", 0.0);
        }
        targets[name] = target;
    }
    return targets;
}

struct Row {
    std::string figure;
    std::string median;
    std::string share;
    std::string target;
    std::string verdict;
};

void PrintTable(const std::vector<Row>& rows) {
    const Row header{"figure", "median", "share", "target", ""};
    std::size_t widths[4] = {};
    for (const Row* row : {&header}) {
        widths[0] = std::max(widths[0], row->figure.size());
        widths[1] = std::max(widths[1], row->median.size());
        widths[2] = std::max(widths[2], row->share.size());
        widths[3] = std::max(widths[3], row->target.size());
    }
    for (const Row& row : rows) {
        widths[0] = std::max(widths[0], row.figure.size());
        widths[1] = std::max(widths[1], row.median.size());
        widths[2] = std::max(widths[2], row.share.size());
        widths[3] = std::max(widths[3], row.target.size());
    }
    auto print = [&](const Row& row) {
        std::string line = row.figure + std::string(widths[0] - row.figure.size() + 2, ' ');
        line += std::string(widths[1] - row.median.size(), ' ') + row.median + "  ";
        line += std::string(widths[2] - row.share.size(), ' ') + row.share + "  ";
        line += row.target + std::string(widths[3] - row.target.size() + 2, ' ') + row.verdict;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::cout << line << "\n";
    };
    print(header);
    std::size_t total = 0;
    for (std::size_t w : widths) total += w + 2;
    std::cout << std::string(total + 4, '-') << "\n";
    for (const Row& row : rows) print(row);
}

// The row of one figure; missed tells whether it is over its target.
Row MakeRow(const Figure& figure, const std::map<std::string, Target>& targets,
            const std::map<std::string, double>& values, bool& missed) {
    auto found = targets.find(figure.name);
    const Target* target = found == targets.end() ? nullptr : &found->second;
    Row row{figure.name, Format(figure.value, figure.unit), "", "", ""};
    if (target && target->label != figure.name) row.figure = target->label + " (" + figure.name + ")";
    if (!figure.error.empty()) {
        row.median = "failed";
        row.verdict = figure.error;
        missed = true;
        return row;
    }
    std::optional<double> limit;
    if (target && target->atMost) limit = *target->atMost;
    if (target && target->shareOfFrame) limit = *target->shareOfFrame * kFrameMilliseconds;
    if (target && target->relativeTo) {
        auto base = values.find(*target->relativeTo);
        if (base != values.end()) {
            limit = base->second * target->times + target->plus;
            char text[96];
            std::snprintf(text, sizeof text, "<= %g x %s%s", target->times, target->relativeTo->c_str(),
                          target->plus > 0 ? (" + " + Format(target->plus, figure.unit)).c_str() : "");
            row.target = text;
        }
    }
    if (limit) {
        if (row.target.empty()) row.target = "<= " + Format(*limit, figure.unit);
        if (target && target->shareOfFrame) row.target += " (" + Percent(*target->shareOfFrame) + " of a frame)";
        row.share = Percent(figure.value / *limit) + " of target";
        const bool over = figure.value > *limit;
        row.verdict = over ? "MISSED" : "ok";
        missed = missed || over;
    } else if (figure.unit == "ms") {
        row.share = Percent(figure.value / kFrameMilliseconds) + " of frame";
    }
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bench_report TARGETS.json RESULTS_DIR [--check BASELINE.json] "
                     "[--write-baseline BASELINE.json]\n";
        return 2;
    }
    std::optional<fs::path> check;
    std::optional<fs::path> writeBaseline;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--check" || option == "--write-baseline") && i + 1 < argc) {
            (option == "--check" ? check : writeBaseline) = argv[++i];
        } else {
            std::cerr << "bench_report: unknown option " << option << "\n";
            return 2;
        }
    }
    try {
        const std::map<std::string, Target> targets = ReadTargets(argv[1]);
        const std::vector<Figure> figures = ReadResults(argv[2], targets);
        std::map<std::string, double> values;
        for (const Figure& figure : figures)
            if (figure.error.empty()) values[figure.name] = figure.value;

        std::vector<Row> rows;
        bool missed = false;
        for (const Figure& figure : figures) rows.push_back(MakeRow(figure, targets, values, missed));
        for (const auto& [name, target] : targets)
            if (!values.count(name) && std::none_of(figures.begin(), figures.end(),
                                                     [&](const Figure& f) { return f.name == name; }))
                rows.push_back({target.label + " (" + name + ")", "not run", "", "", ""});
        std::cout << "\n";
        PrintTable(rows);
        std::cout << "\nA frame is " << Format(kFrameMilliseconds, "ms") << (missed ? "; a target was MISSED.\n" : ".\n");

        int status = 0;
        if (check) {
            const Json baseline = ReadJson(*check);
            std::vector<std::string> slower;
            for (const auto& [name, value] : values) {
                if (!baseline.contains(name)) continue;
                const double before = baseline.at(name).at("value").get<double>();
                if (before > 0 && value > before * (1 + kSlowerBy)) {
                    const std::string unit = baseline.at(name).value("unit", "ms");
                    char text[256];
                    std::snprintf(text, sizeof text, "%s: %s, was %s (+%.0f %%)", name.c_str(),
                                  Format(value, unit).c_str(), Format(before, unit).c_str(),
                                  (value / before - 1) * 100);
                    slower.push_back(text);
                }
            }
            if (slower.empty()) {
                std::cout << "No figure is more than 20 % slower than " << check->string() << ".\n";
            } else {
                std::cout << slower.size() << " figure(s) more than 20 % slower than " << check->string() << ":\n";
                for (const std::string& line : slower) std::cout << "  " << line << "\n";
                status = 1;
            }
        }
        if (writeBaseline) {
            Json baseline = Json::object();
            for (const Figure& figure : figures)
                if (figure.error.empty()) baseline[figure.name] = {{"value", figure.value}, {"unit", figure.unit}};
            std::ofstream(*writeBaseline) << baseline.dump(2) << "\n";
            std::cout << "Wrote the baseline " << writeBaseline->string() << ".\n";
        }
        return status;
    } catch (const std::exception& error) {
        std::cerr << "bench_report: " << error.what() << "\n";
        return 2;
    }
}
