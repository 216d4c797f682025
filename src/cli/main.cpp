/*
 * Starts the program: global options are handled first, then the first remaining argument picks a
 * registered command, whose result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "Command.h"
#include "GlobalOptions.h"

using Kestrel::Cli::CommandRegistry;

namespace {

int PrintHelp(std::FILE* out) {
    std::fprintf(out, "Kestrel, a sliding-vehicle puzzle game.\n\nUsage: kestrel <command> [options]\n\nCommands:\n");
    for (auto& command : CommandRegistry::All())
        std::fprintf(out, "  %-44s %s\n", command.usage.c_str(), command.summary.c_str());
    std::fprintf(out, "\n%s", Kestrel::Cli::GlobalOptions::kHelp);
    // Help that was asked for goes to stdout and is a success; help shown for a missing or unknown
    // command goes to stderr and gives 2.
    return out == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Kestrel::Cli::GlobalOptions options;
    if (auto error = Kestrel::Cli::GlobalOptions::Take(args, options)) {
        std::fprintf(stderr, "kestrel: %s\n", error->c_str());
        return 2;
    }
    options.Apply();
    if (args.empty()) return PrintHelp(stderr);
    if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") return PrintHelp(stdout);
    const auto* command = CommandRegistry::Find(args[0]);
    if (!command) {
        std::fprintf(stderr, "kestrel: unknown command '%s'\n\n", args[0].c_str());
        return PrintHelp(stderr);
    }
    // Commands get only what follows their name, so in RunTypes args[0] is already the type.
    args.erase(args.begin());
    return command->run(args);
}
