/*
 * Carries out the level command, which checks, solves, draws, charts and generates level files.
 * RunLevel takes the first argument as the subcommand and hands the rest to Check, Solve, Render,
 * Curve or Generate, which parse their own arguments. Level files are read through LevelFileReader
 * and, where an answer is needed, searched under one shared state budget with a progress line
 * between slices of work. The exit status is 0 for success, 1 when a readable level has no answer,
 * generation fails or a picture cannot be written, and 2 for a refused file or wrong arguments.
 * The static registration at the end makes the command reachable.
 */
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "LevelPicture.h"
#include "PrintableText.h"
#include "ProgressLine.h"
#include "game/board/BoardState.h"
#include "game/board/LevelFileReader.h"
#include "game/movement/BoardSolver.h"
#include "tools/DifficultyMeasures.h"
#include "tools/LevelFileWriter.h"
#include "tools/LevelGenerator.h"
#include "tools/LevelWarnings.h"
#include "tools/SwipeCurveChart.h"

namespace Kestrel::Cli {

namespace {

// Shared by Fail and by the registration at the end, so an error and the program's help show the
// same syntax.
constexpr const char* kUsage =
    "level check [--stats] FILE... | solve FILE... | render FILE [--png OUT] | curve [--table] FILE... | "
    "generate --rows R --columns C --colors K --vehicles N --min-swipes S --seed X";

// Beyond this many board states `solve` gives up rather than use gigabytes.
constexpr std::size_t kSolveStateBudget = 10'000'000;

// A file was refused, as `sim` says of a level it cannot play.
constexpr int kRefusedStatus = 2;

// Reports wrong arguments together with the usage text. It returns the exit status, so a caller
// can end with "return Fail(...)". The message may quote arguments, hence PrintableText.
int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrel level: %s\nUsage: kestrel %s\n", PrintableText(message).c_str(), kUsage);
    return 2;
}

// One letter per swipe, in playing order; no swipes give an empty string.
std::string Letters(const std::vector<MoveDirection>& swipes) {
    std::string letters;
    for (MoveDirection swipe : swipes) letters.push_back(SwipeLetter(swipe));
    return letters;
}

// Reads a level file; a refused one is reported on stderr (file, place and
// reason) and answers nothing.
std::optional<LevelFile> ReadOrReport(const std::string& file) {
    try {
        return LevelFileReader::Read(file);
    } catch (const LevelFileError& error) {
        // The report goes to stderr because solve, render and curve put their results on stdout,
        // where a message would end up inside a redirected picture or chart.
        std::fprintf(stderr, "%s\n", PrintableText(error.what()).c_str());
        return std::nullopt;
    }
}

// Expansions between two looks at the progress line.
constexpr std::size_t kSearchSlice = 1u << 16;

// Writes a count with a comma between groups of three digits.
std::string Count(std::size_t n) {
    std::string digits = std::to_string(n);
    // Works from the right, so positions still to be visited do not shift as commas go in. For
    // 1234567 the commas go in at 4 and then at 1, giving "1,234,567". A three-digit number starts
    // at 0 and gets none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// Runs the search in slices instead of one call, so that progress can be shown during a long one.
// The verdict may be OutOfBudget, which callers have to handle apart from CannotBeFinished.
BoardSolver::Answer SolveWithinBudget(const LevelFile& level, const std::string& file) {
    BoardSolver::Options options;
    options.maxStates = kSolveStateBudget;
    BoardSearch search(BoardState::FromLevel(level), options);
    ProgressLine progress;
    // Step answers true once the search has ended, so a search that ends within its first slice of
    // 65,536 expansions shows no progress at all.
    while (!search.Step(kSearchSlice))
        progress.Show(file + ": " + Count(search.StatesSeen()) + " states searched");
    return search.Result();
}

// The counterpart of SolveWithinBudget for the measures. Measure runs its own search and calls
// back with the number of states, so there is no loop here, but the budget is the same.
Tools::DifficultyMeasures::Measures MeasureWithinBudget(const LevelFile& level, const std::string& file) {
    BoardSolver::Options options;
    options.maxStates = kSolveStateBudget;
    ProgressLine progress;
    return Tools::DifficultyMeasures::Measure(BoardState::FromLevel(level), options, [&](std::size_t states) {
        progress.Show(file + ": " + Count(states) + " states searched");
    });
}

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", 100.0 * share);
    return text;
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The measures of a level on one line after its name, or why there are none;
// false when there are none.
bool PrintStats(const std::string& file, const LevelFile& level) {
    const Tools::DifficultyMeasures::Measures m = MeasureWithinBudget(level, file);
    std::string line = file + ": stats: ";
    switch (m.verdict) {
        case BoardSolver::Verdict::Solved:
            line += Count(m.states) + " states, fewest swipes " + std::to_string(m.fewestSwipes) + ", dead states " +
                    Percent(m.deadShare) + ", locking first swipes " + std::to_string(m.lockingFirstSwipes) +
                    " of 4, random swipes clear within " + std::to_string(m.horizon) + ": " +
                    Percent(m.randomClear) + ", felt difficulty " + OneDecimal(m.score);
            break;
        case BoardSolver::Verdict::CannotBeFinished:
            line += "cannot be finished (" + Count(m.states) + " states)";
            break;
        case BoardSolver::Verdict::OutOfBudget:
            // Prints the budget itself rather than m.states, since the limit is what explains the
            // missing measures.
            line += "not every state fits within " + Count(kSolveStateBudget) + " states";
            break;
    }
    std::printf("%s\n", PrintableText(line).c_str());
    // Check turns false into exit status 1; the line has been printed either way.
    return m.verdict == BoardSolver::Verdict::Solved;
}

// One line per file, in the order given, so a designer can check a whole
// folder and read the verdicts top to bottom; warnings follow their file.
// File names and ids come from outside, so every line is printed with its
// control characters shown.
int Check(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    bool stats = false;
    // The flag may stand anywhere among the files and applies to all of them, so it has to be
    // collected before the first file is read.
    for (const std::string& arg : args) {
        if (arg == "--stats") stats = true;
        else files.push_back(arg);
    }
    // RunLevel has already refused an empty argument list, but "check --stats" gets past that test
    // with no file left.
    if (files.empty()) return Fail("check needs at least one level file");
    int status = 0;
    for (const auto& file : files) {
        try {
            const LevelFile level = LevelFileReader::Read(file);
            std::printf("%s\n", PrintableText(file + ": ok").c_str());
            // Warnings are only printed: a level that has them still counts as ok and leaves the
            // status alone.
            for (const Tools::LevelWarning& warning : Tools::LevelWarnings::Find(level)) {
                std::string line = file;
                if (!warning.place.empty()) line.append(": ").append(warning.place);
                line.append(": warning: ").append(warning.text);
                std::printf("%s\n", PrintableText(line).c_str());
            }
            // The maximum keeps a 2 from an earlier refused file, which a plain assignment of 1
            // would hide.
            if (stats && !PrintStats(file, level)) status = std::max(status, 1);
        } catch (const LevelFileError& error) {
            // Unlike ReadOrReport, this prints the refusal on stdout, so it stands in its place
            // among the verdicts of the other files.
            std::printf("%s\n", PrintableText(error.what()).c_str());
            status = kRefusedStatus;
        }
    }
    return status;
}

// Every argument is a file name here, as solve has no options. A refused or unsolved file does not
// stop the run; the exit status is the worst one met.
int Solve(const std::vector<std::string>& files) {
    int status = 0;
    for (const auto& file : files) {
        const std::optional<LevelFile> level = ReadOrReport(file);
        if (!level) {
            status = kRefusedStatus;
            continue;
        }
        const BoardSolver::Answer answer = SolveWithinBudget(*level, file);
        switch (answer.verdict) {
            case BoardSolver::Verdict::Solved:
                std::printf("%s: %s (%zu swipes, %zu states)\n", PrintableText(file).c_str(),
                            Letters(answer.swipes).c_str(), answer.swipes.size(), answer.states);
                break;
            case BoardSolver::Verdict::CannotBeFinished:
                std::printf("%s: cannot be finished (%zu states)\n", PrintableText(file).c_str(), answer.states);
                status = std::max(status, 1);
                break;
            case BoardSolver::Verdict::OutOfBudget:
                std::printf("%s: no answer within %zu states\n", PrintableText(file).c_str(), answer.states);
                status = std::max(status, 1);
                break;
        }
    }
    return status;
}

int Render(const std::vector<std::string>& args) {
    std::optional<std::string> file, png;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--png") {
            // The value is whatever follows, even if it looks like an option; only a missing one
            // is noticed. The increment in args[++i] below keeps the loop from reading it again as
            // the level file.
            if (i + 1 >= args.size()) return Fail("--png needs a file to write");
            if (png) return Fail("--png is given twice; give it once");
            png = args[++i];
        } else if (!file) {
            file = args[i];
        } else {
            return Fail("render takes one level file");
        }
    }
    if (!file) return Fail("render needs a level file");
    const std::optional<LevelFile> level = ReadOrReport(*file);
    if (!level) return kRefusedStatus;
    if (!png) {
        std::fputs(LevelPicture::Text(*level).c_str(), stdout);
        return 0;
    }
    std::string error;
    const std::vector<std::uint8_t> bytes = LevelPicture::Png(*level).EncodePng(&error);
    // An empty result means that encoding failed, and error then goes straight to the report below
    // without the output file being opened.
    if (!bytes.empty()) {
        // Cleared so that a value left by some earlier call is not reported as the cause. If the
        // stream fails without setting errno, the general text is used instead.
        errno = 0;
        std::ofstream out(*png, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a failure at that point, such as a full disk, is
        // seen by the test that follows. Testing before the close could miss it.
        out.close();
        if (out) return 0;
        error = errno != 0 ? std::strerror(errno) : "the write failed";
    }
    std::fprintf(stderr, "kestrel level: cannot write %s: %s\n", PrintableText(*png).c_str(),
                 PrintableText(error).c_str());
    return 1;
}

// The measures of a run of levels as a Markdown table, for docs/levels.md.
int CurveTable(const std::vector<std::string>& files) {
    std::printf("| # | level | states | fewest swipes | dead states | locking first swipes | random clear | felt |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int number = 0;
    int status = 0;
    for (const auto& file : files) {
        const std::optional<LevelFile> level = ReadOrReport(file);
        // A refused file ends the table at once. The header and the rows before it are already on
        // stdout, so the status is what tells that the table is incomplete.
        if (!level) return kRefusedStatus;
        const Tools::DifficultyMeasures::Measures m = MeasureWithinBudget(*level, file);
        if (m.verdict != BoardSolver::Verdict::Solved) {
            // The row keeps its place, so the numbers still follow the play order.
            const std::string states = m.verdict == BoardSolver::Verdict::CannotBeFinished
                                           ? Count(m.states) + ", none empty"
                                           : "over " + Count(kSolveStateBudget);
            std::printf("%s\n", PrintableText("| " + std::to_string(++number) + " | " + level->name + " | " +
                                               states + " | | | | | |")
                                      .c_str());
            status = 1;
            continue;
        }
        std::printf("%s\n", PrintableText("| " + std::to_string(++number) + " | " + level->name + " | " +
                                           Count(m.states) + " | " + std::to_string(m.fewestSwipes) + " | " +
                                           Percent(m.deadShare) + " | " + std::to_string(m.lockingFirstSwipes) +
                                           " | " + Percent(m.randomClear) + " | " + OneDecimal(m.score) + " |")
                                  .c_str());
    }
    return status;
}

int Curve(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    bool table = false;
    for (const std::string& arg : args) {
        if (arg == "--table") table = true;
        else files.push_back(arg);
    }
    if (files.empty()) return Fail("curve needs at least one level file");
    // The table has a row for levels without a solution and goes on, while the chart below needs a
    // swipe count for every level and gives up at the first one lacking it.
    if (table) return CurveTable(files);
    std::vector<Tools::SwipeCurveChart::Level> levels;
    for (const auto& file : files) {
        const std::optional<LevelFile> level = ReadOrReport(file);
        if (!level) return kRefusedStatus;
        const BoardSolver::Answer answer = SolveWithinBudget(*level, file);
        if (answer.verdict != BoardSolver::Verdict::Solved) {
            std::fprintf(stderr, "kestrel level: %s has no solution to chart\n", PrintableText(file).c_str());
            return 1;
        }
        levels.push_back({level->name, static_cast<int>(answer.swipes.size())});
    }
    // Written only after every level is solved, so a failed run leaves stdout empty rather than
    // holding half a chart.
    std::fputs(Tools::SwipeCurveChart::Svg(levels).c_str(), stdout);
    return 0;
}

// Reads a whole decimal number, or answers nothing. Empty text and numbers too large for long long
// make stoll throw, which is caught here.
std::optional<long long> Integer(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        // stoll stops at the first character it cannot use, so "12x" would pass as 12 without this
        // comparison.
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The generator's seed is any unsigned 64-bit number, written in decimal digits only.
std::optional<std::uint64_t> Seed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // For an unsigned value from_chars takes no sign and no leading space, so "-1" and "+1" are
    // refused, whereas Integer accepts a sign. A number above the 64-bit range sets error instead
    // of wrapping round.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

int Generate(const std::vector<std::string>& args) {
    Tools::LevelGenerator::Request request;
    struct Option {
        const char* name;
        bool seen = false;
    };
    // The order is fixed: the seed is recognised as options[5] and the switch below goes by index.
    // A new or moved option needs both changed.
    Option options[] = {{"--rows"}, {"--columns"}, {"--colors"}, {"--vehicles"}, {"--min-swipes"}, {"--seed"}};
    // Arguments come in pairs of name and value, so i stands on a name each time round.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        Option* option = nullptr;
        for (Option& o : options)
            if (args[i] == o.name) option = &o;
        if (!option) return Fail("unknown option '" + args[i] + "'");
        if (i + 1 >= args.size()) return Fail(args[i] + " needs a value");
        // A second value would silently replace the first.
        if (option->seen) return Fail(args[i] + " is given twice; give it once");
        option->seen = true;
        // The seed is handled apart because its range goes far beyond the limit on the other
        // values.
        if (option == &options[5]) {
            const std::optional<std::uint64_t> seed = Seed(args[i + 1]);
            if (!seed)
                return Fail("--seed needs a whole number from 0 to " +
                            std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", found '" + args[i + 1] +
                            "'");
            request.seed = *seed;
            continue;
        }
        const std::optional<long long> value = Integer(args[i + 1]);
        // The range is checked before the value is narrowed to int. It is only a coarse limit;
        // LevelGenerator::Refusal judges below whether the numbers make sense together.
        if (!value || *value < 0 || *value > 1'000'000)
            return Fail(args[i] + " needs a whole number, found '" + args[i + 1] + "'");
        const int small = static_cast<int>(*value);
        switch (option - options) {
            case 0: request.rows = small; break;
            case 1: request.columns = small; break;
            case 2: request.colors = small; break;
            case 3: request.vehicles = small; break;
            default: request.minSwipes = small; break;
        }
    }
    // No option has a default, so the first one not given is named.
    for (const Option& o : options)
        if (!o.seen) return Fail(std::string("generate needs ") + o.name);
    // An empty string means that the request is acceptable.
    if (std::string refusal = Tools::LevelGenerator::Refusal(request); !refusal.empty()) return Fail(refusal);
    ProgressLine progress;
    const Tools::LevelGenerator::Result result =
        Tools::LevelGenerator::Generate(request, [&](int boards, std::size_t states) {
            progress.Show("generating: " + std::to_string(boards) + (boards == 1 ? " board" : " boards") +
                          " tried, " + Count(states) + " states searched");
        });
    // Takes the progress line away before the failure message or the finished level is printed.
    progress.Clear();
    if (!result.level) {
        std::fprintf(stderr, "kestrel level: %s\n", result.failure.c_str());
        return 1;
    }
    std::fputs(Tools::LevelFileWriter::Write(*result.level).c_str(), stdout);
    return 0;
}

int RunLevel(const std::vector<std::string>& args) {
    if (args.empty()) return Fail("a subcommand is required");
    const std::string& sub = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // Render and Generate go first because they explain missing arguments in their own words; the
    // test further down speaks only of level files.
    if (sub == "render") return Render(rest);
    if (sub == "generate") return Generate(rest);
    if (sub != "check" && sub != "solve" && sub != "curve") return Fail("unknown subcommand '" + sub + "'");
    if (rest.empty()) return Fail(sub + " needs at least one level file");
    if (sub == "check") return Check(rest);
    if (sub == "solve") return Solve(rest);
    return Curve(rest);
}

// Constructing this object adds the command to the registry. Nothing else refers to this file by
// name, so in a static library the linker could leave it out and the command would vanish.
CommandRegistration registration{{"level", kUsage, "check, solve, draw and make level files", &RunLevel}};

}  // namespace

}  // namespace Kestrel::Cli
