#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Command.h"
#include "SwipeSequence.h"
#include "frontends/desktop/DesktopGame.h"
#include "frontends/desktop/GlWindow.h"
#include "frontends/desktop/ScreenshotRun.h"
#include "frontends/terminal/TerminalGame.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"

namespace Kestrel::Cli {

namespace {

constexpr const char* kUsage =
    "usage: kestrel play [--ui sdl|term] [LEVEL.json ...]\n"
    "       kestrel play --ui sdl --screenshot OUT.png [--swipes SEQ] [--after SECONDS] [LEVEL.json ...]";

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
    std::string ui;  // empty: the window where a display is available, else the terminal
    std::vector<std::filesystem::path> levels;
    std::optional<Frontends::ScreenshotOptions> screenshot;
    std::optional<std::string> swipes;
    std::optional<std::string> after;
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
        } else if (arg == "--screenshot" || arg == "--swipes" || arg == "--after") {
            if (++i == args.size()) return arg + " needs a value";
            if (arg == "--screenshot") {
                options.screenshot.emplace();
                options.screenshot->outputPath = args[i];
            }
            if (arg == "--swipes") options.swipes = args[i];
            if (arg == "--after") options.after = args[i];
        } else if (arg.rfind("--", 0) == 0) {
            return "unknown option " + arg;
        } else {
            options.levels.emplace_back(arg);
        }
    }
    if (!options.ui.empty() && options.ui != "term" && options.ui != "sdl")
        return "unknown user interface '" + options.ui + "' (this build has: sdl, term)";
    if (!options.screenshot) {
        if (options.swipes || options.after) return "--swipes and --after go with --screenshot";
        return {};
    }
    if (options.ui.empty()) options.ui = "sdl";
    if (options.ui != "sdl") return "--screenshot needs --ui sdl";
    if (options.screenshot->outputPath.empty()) return "--screenshot needs a file name";
    if (options.swipes)
        if (auto refusal = SwipeSequence::FromArgument(*options.swipes, options.screenshot->swipes)) return *refusal;
    if (options.after) {
        char* end = nullptr;
        const float seconds = std::strtof(options.after->c_str(), &end);
        if (options.after->empty() || *end != '\0' || !(seconds >= 0) ||
            seconds > Frontends::ScreenshotRun::kLongestAfterSeconds)
            return "--after needs a number of seconds from 0 to 600, not '" + *options.after + "'";
        options.screenshot->afterSeconds = seconds;
    }
    return {};
}

int RunPlay(const std::vector<std::string>& args) {
    PlayOptions options;
    if (std::string error = ParseOptions(args, options); !error.empty()) {
        std::fprintf(stderr, "kestrel play: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    if (options.levels.empty()) options.levels = BuiltInLevels();
    if (options.ui.empty()) options.ui = Frontends::GlWindow::CanShowWindow() ? "sdl" : "term";
    if (options.ui == "term" && (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))) {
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
    if (options.screenshot) return Frontends::ScreenshotRun::Run(KESTREL_CONTENT_DIR, std::move(levels), *options.screenshot);
    if (options.ui == "sdl") {
        Frontends::DesktopGame game(KESTREL_CONTENT_DIR, std::move(levels));
        if (std::string error = game.Open({}); !error.empty()) {
            std::fprintf(stderr, "kestrel play: the window cannot open: %s\n", error.c_str());
            return 1;
        }
        return game.Run();
    }
    return Frontends::TerminalGame(KESTREL_CONTENT_DIR, std::move(levels)).Run();
}

CommandRegistration registration{{"play",
                                  "play [--ui sdl|term] [--screenshot OUT.png [--swipes SEQ] [--after SECONDS]] [LEVEL.json ...]",
                                  "play the levels in a window, or in this terminal", &RunPlay}};

}  // namespace

}  // namespace Kestrel::Cli
