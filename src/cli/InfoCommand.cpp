/*
 * Prints the data directory and build kind this run resolved to, so it reflects the global options
 * only if they were applied beforehand. An argument of its own is refused with status 2, before
 * anything reaches stdout.
 */
#include <cstdio>

#include "Command.h"
#include "engine/platform/BuildFlags.h"
#include "engine/platform/DataDirectory.h"

namespace Kestrel::Cli {

namespace {

int RunInfo(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "kestrel info: unexpected argument '%s'\nUsage: kestrel info\n", args[0].c_str());
        return 2;
    }
    const auto& flags = Engine::BuildFlags::ForProgram();
    std::printf("data directory: %s\ndevelopment build: %s\n", Engine::DataDirectory::Resolve().c_str(),
                flags.developmentBuild ? "yes" : "no");
    return 0;
}

CommandRegistration registration{{"info", "info", "show where this run keeps its data and how it runs", &RunInfo}};

}  // namespace

}  // namespace Kestrel::Cli
