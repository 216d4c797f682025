// kestrel_soak [SWIPES] [--kills N] [--files N] [--seed S]: random swipes
// through real level scenes (a million by default), SIGKILLs of a process
// saving the player's progress (1,000 by default, half of them scrambled
// saves) and random files for every reader of the game (800 by default).
// Prints every failure and one summary line for each; exits 1 when anything
// failed.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "soak/LevelSoak.h"
#include "soak/ReaderSoak.h"
#include "soak/SaveKiller.h"

namespace {

constexpr long kDefaultSwipes = 1'000'000;
constexpr int kDefaultKills = 1'000;
constexpr long kDefaultFiles = 800;
// Caps the printed lines only; the kill summary and the exit code go by the full failure lists.
constexpr std::size_t kFailuresShown = 20;

// Accepts text only if strtol consumes all of it: "12" gives 12, while "12x", an empty string and
// "-3" are refused. On refusal `value` keeps what it held, so the caller's default stays.
bool ReadCount(const char* text, long& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 0) return false;
    value = parsed;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long swipes = kDefaultSwipes;
    long kills = kDefaultKills;
    long files = kDefaultFiles;
    long seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Taking a flag's value advances `i`, so the loop doesn't read it again as a swipe count.
        // A flag given last, without a value, falls through to the final ReadCount, which refuses
        // it as no number and so leads to the usage line.
        const bool ok = (argument == "--kills" && i + 1 < argc)   ? ReadCount(argv[++i], kills)
                        : (argument == "--files" && i + 1 < argc) ? ReadCount(argv[++i], files)
                        : (argument == "--seed" && i + 1 < argc)  ? ReadCount(argv[++i], seed)
                                                                  : ReadCount(argv[i], swipes);
        if (!ok) {
            std::cerr << "usage: kestrel_soak [SWIPES] [--kills N] [--files N] [--seed S]\n";
            // 2 keeps a mistyped command apart from 1, a soak that found failures.
            return 2;
        }
    }
    // The process id gives runs going on at the same time separate directories; KillWhileSaving
    // empties the one it gets.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("kestrel-soak-" + std::to_string(::getpid()));
    bool failed = false;

    Kestrel::Soak::LevelSoakOptions options;
    options.contentRoot = KESTREL_CONTENT_DIR;
    options.swipes = swipes;
    options.seed = static_cast<unsigned>(seed);
    options.failureDirectory = std::filesystem::path(KESTREL_SOAK_FAILURES);
    const Kestrel::Soak::LevelSoakReport soak = Kestrel::Soak::SoakLevels(options);
    for (std::size_t i = 0; i < soak.failures.size() && i < kFailuresShown; ++i) std::cout << soak.failures[i] << "\n";
    std::cout << Kestrel::Soak::Summary(soak) << std::endl;
    // A failure is only remembered here, so the later parts still run and report.
    failed = failed || !soak.failures.empty();

    int killed = 0;
    int failures = 0;
    int midWrite = 0;
    int writes = 0;
    int stale = 0;
    for (const bool scrambled : {true, false}) {
        // The scrambled half takes the odd kill, so the shares always add up to `kills`: 7 gives 4
        // scrambled and 3 plain.
        const int share = static_cast<int>(scrambled ? kills - kills / 2 : kills / 2);
        const auto report = Kestrel::Soak::KillWhileSaving(share, scrambled, static_cast<unsigned>(seed),
                                                          scratch / (scrambled ? "scrambled" : "plain"));
        // The cap holds for each half on its own, so up to 40 kill failures can be printed.
        for (std::size_t i = 0; i < report.failures.size() && i < kFailuresShown; ++i)
            std::cout << (scrambled ? "scrambled save, " : "plain save, ") << report.failures[i] << "\n";
        killed += report.kills;
        failures += static_cast<int>(report.failures.size());
        midWrite += report.killedMidWrite;
        writes += report.writes;
        // The halves run one after the other in separate directories, so the most left at once is
        // the larger figure, not the sum: 1 and 1 stay 1.
        stale = std::max(stale, report.staleTemporaries);
    }
    std::cout << "kills: " << killed << " kills during " << writes << " finished writes, " << midWrite
              << " while the next record was being written, " << failures << " failures, at most " << stale
              << " temporary files left at once" << std::endl;
    failed = failed || failures > 0;

    Kestrel::Soak::ReaderSoakOptions readers;
    readers.contentRoot = KESTREL_CONTENT_DIR;
    readers.scratch = scratch / "readers";
    readers.files = files;
    readers.seed = static_cast<unsigned>(seed);
    const Kestrel::Soak::ReaderSoakReport read = Kestrel::Soak::SoakReaders(readers);
    for (std::size_t i = 0; i < read.failures.size() && i < kFailuresShown; ++i) std::cout << read.failures[i] << "\n";
    std::cout << Kestrel::Soak::Summary(read) << std::endl;
    failed = failed || !read.failures.empty();
    // Reached after failures too, and removes the directories of both kill halves and the readers
    // together, as all lie under `scratch`.
    std::filesystem::remove_all(scratch);
    return failed ? 1 : 0;
}
