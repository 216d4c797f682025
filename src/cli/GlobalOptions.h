#pragma once

// The options of the kestrel program that every command accepts.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Kestrel::Cli {

// The options that belong to the program rather than to one command:
//   --data-dir DIR   keep saves, preferences and analytics in DIR
//   --dev            run as a development build
//   --no-analytics   report no analytics events
// They may stand anywhere on the command line, before or after the command.
struct GlobalOptions {
    std::optional<std::filesystem::path> dataDirectory;
    bool developmentBuild = false;
    bool analytics = true;

    // Takes the global options out of args, leaving the command and its own
    // arguments. Answers what is wrong when an option is malformed.
    static std::optional<std::string> Take(std::vector<std::string>& args, GlobalOptions& options);

    // Makes them the process's choices (data directory, build flags, analytics).
    void Apply() const;

    static constexpr const char* kHelp =
        "Options for every command:\n"
        "  --data-dir DIR                               keep saves, preferences and analytics in DIR\n"
        "                                               (else $KESTREL_DATA_DIR, $XDG_DATA_HOME/kestrel,\n"
        "                                               ~/.local/share/kestrel)\n"
        "  --dev                                        run as a development build\n"
        "  --no-analytics                               report no analytics events\n";
};

}  // namespace Kestrel::Cli
