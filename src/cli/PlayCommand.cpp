#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Command.h"
#include "frontends/terminal/TerminalGame.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"

namespace Kestrel::Cli {

namespace {

constexpr const char* kUsage = "usage: kestrel play [--ui term] [LEVEL.json ...]";

// The game's own levels in play order: the level files by name.
std::vector<std::filesystem::path> BuiltInLevels() {
    std::vector<std::filesystem::path> levels;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KESTREL_CONTENT_DIR) + "/levels", error))
        if (entry.path().extension() == ".json") levels.push_back(entry.path());
    std::sort(levels.begin(), levels.end());
    return levels;
}

struct PlayOptions {
    std::string ui = "term";
    std::vector<std::filesystem::path> levels;
};

// Answers an error message, or an empty string.
std::string ParseOptions(const std::vector<std::string>& args, PlayOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--ui") {
            if (++i == args.size()) return "--ui needs a value";
            options.ui = args[i];
        } else if (arg.rfind("--ui=", 0) == 0) {
            options.ui = arg.substr(5);
        } else if (arg.rfind("--", 0) == 0) {
            return "unknown option " + arg;
        } else {
            options.levels.emplace_back(arg);
        }
    }
    if (options.ui != "term") return "unknown user interface '" + options.ui + "' (this build has: term)";
    return {};
}

int RunPlay(const std::vector<std::string>& args) {
    PlayOptions options;
    if (std::string error = ParseOptions(args, options); !error.empty()) {
        std::fprintf(stderr, "kestrel play: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    if (options.levels.empty()) options.levels = BuiltInLevels();
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "kestrel play: the terminal game needs a terminal to draw in and read keys from\n");
        return 2;
    }
    std::vector<LevelFile> levels;
    for (const auto& path : options.levels) {
        try {
            levels.push_back(LevelFileReader::Read(path));
        } catch (const LevelFileError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 2;
        }
    }
    return Frontends::TerminalGame(KESTREL_CONTENT_DIR, std::move(levels)).Run();
}

CommandRegistration registration{{"play", "play [--ui term] [LEVEL.json ...]", "play level files in this terminal", &RunPlay}};

}  // namespace

}  // namespace Kestrel::Cli
