/*
 * Splits the program-wide options from the command line and then applies them to the process. Take
 * only parses, filling a GlobalOptions; nothing global changes until Apply runs.
 */
#include "GlobalOptions.h"

#include "AnalyticsSetup.h"
#include "engine/platform/BuildFlags.h"
#include "engine/platform/DataDirectory.h"

namespace Kestrel::Cli {

namespace {

constexpr std::string_view kDataDirOption = "--data-dir";

}  // namespace

// On an error args stays as it was, but options may already hold the values read before the fault.
std::optional<std::string> GlobalOptions::Take(std::vector<std::string>& args, GlobalOptions& options) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--dev") {
            options.developmentBuild = true;
            continue;
        }
        if (arg == "--no-analytics") {
            options.analytics = false;
            continue;
        }
        std::optional<std::string> directory;
        if (arg == kDataDirOption) {
            if (i + 1 >= args.size()) return "--data-dir needs a directory";
            directory = args[++i];
        } else if (arg.starts_with(std::string(kDataDirOption) + "=")) {
            // For "--data-dir=/tmp/k" the name is 10 characters, so the value starts at 11:
            // "/tmp/k".
            directory = arg.substr(kDataDirOption.size() + 1);
        } else {
            rest.push_back(arg);
            continue;
        }
        // Catches both "--data-dir=" and an empty separate argument.
        if (directory->empty()) return "--data-dir needs a directory, not an empty name";
        options.dataDirectory = std::filesystem::path(*directory);
    }
    args = std::move(rest);
    return std::nullopt;
}

void GlobalOptions::Apply() const {
    // Must come before SetUpAnalytics, which resolves the data directory.
    Engine::DataDirectory::SetProgramChoice(dataDirectory);
    Engine::BuildFlags::ForProgram().developmentBuild = developmentBuild;
    SetUpAnalytics(analytics);
}

}  // namespace Kestrel::Cli
