/*
 * Adds the sequence command, which turns number options into one printed line of level indices.
 * RunSequence reads the options through ParseInt, fills in defaults, checks the ranges and only
 * then asks SequenceGenerator for the entries. A bad option ends the run through Fail, before
 * anything is generated. The registration object at the end names RunSequence as the function to
 * run.
 */
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "game/levels/SequenceGenerator.h"

namespace Kestrel::Cli {

namespace {

// Beyond this the sequence would not be read by anyone, only fill memory.
constexpr long long kMaxEntries = 10'000'000;

// The shipped game's passes over its levels (scenes/game.json).
constexpr int kGameCycles = 20;

constexpr const char* kUsage = "sequence --levels N [--seed S] [--cycles C]";

// Accepts text only when the whole of it is one int. from_chars skips no spaces and takes no plus
// sign, so " 5" and "+5" are refused, "12x" fails because parsing stops before the end, and a
// number too big for int gives an error. "-3" parses; the range checks in RunSequence turn it
// away.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || text.empty()) return std::nullopt;
    return value;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrel sequence: %s\nUsage: kestrel %s\n", message.c_str(), kUsage);
    return 2;
}

int RunSequence(const std::vector<std::string>& args) {
    std::optional<int> seed, cycles, levels;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        std::optional<int>* target = nullptr;
        if (option == "--seed") target = &seed;
        if (option == "--cycles") target = &cycles;
        if (option == "--levels") target = &levels;
        if (!target) return Fail("unknown option '" + option + "'");
        if (i + 1 >= args.size()) return Fail(option + " needs a number");
        std::optional<int> value = ParseInt(args[++i]);
        if (!value) return Fail(option + " needs a whole number, not '" + args[i] + "'");
        // A second value would silently replace the first.
        if (target->has_value()) return Fail(option + " is given twice; give it once");
        *target = value;
    }
    // Defaults wait until the loop is done, because inside it an empty optional means "not given
    // yet" and the check for a repeated option relies on that.
    if (!levels) return Fail("--levels is required");
    if (!seed) seed = SequenceGenerator::kSeed;
    if (!cycles) cycles = kGameCycles;
    if (*levels < 1) return Fail("--levels must be at least 1, not " + std::to_string(*levels));
    if (*cycles < 1) return Fail("--cycles must be at least 1, not " + std::to_string(*cycles));
    // The cast comes before the multiplication so that the product is formed in long long: 100000
    // cycles of 100000 levels make 10,000,000,000, which a 32-bit int cannot hold.
    if (static_cast<long long>(*cycles) * *levels > kMaxEntries)
        return Fail("--cycles times --levels must not exceed " + std::to_string(kMaxEntries));

    SequenceGenerator generator(*seed);
    std::string line;
    for (int entry : generator.GenerateSequence(*cycles, *levels).Sequence()) {
        if (!line.empty()) line += ' ';
        line += std::to_string(entry);
    }
    std::printf("%s\n", line.c_str());
    return 0;
}

CommandRegistration registration{
    {"sequence", kUsage, "print the order in which a player meets the levels (container indices)", &RunSequence}};

}  // namespace

}  // namespace Kestrel::Cli
