#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Command.h"
#include "frontends/headless/HeadlessGame.h"
#include "frontends/headless/PlayScript.h"
#include "frontends/terminal/TerminalGame.h"
#include "game/app/Game.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"

namespace Kestrel::Cli {

namespace {

constexpr const char* kUsage =
    "usage: kestrel play [--ui term] [LEVEL.json ...]\n"
    "       kestrel play --ui none [--steps \"STEP; STEP; ...\" | --script FILE]\n"
    "steps: swipe U|D|L|R, tap NAME, wait SECONDS, solve, quit";

struct PlayOptions {
    std::string ui = "term";
    std::optional<std::string> steps;
    std::optional<std::string> script;
    std::string content = KESTREL_CONTENT_DIR;
    std::vector<std::filesystem::path> levels;
};

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value,
               std::string& error) {
    const std::string& arg = args[i];
    if (arg == name) {
        if (++i == args.size()) {
            error = name + " needs a value";
            return true;
        }
        value = args[i];
        return true;
    }
    if (arg.rfind(name + "=", 0) == 0) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

// Answers an error message, or an empty string.
std::string ParseOptions(const std::vector<std::string>& args, PlayOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        std::string error;
        if (TakeValue(args, i, "--ui", value, error)) {
            options.ui = value;
        } else if (TakeValue(args, i, "--steps", value, error)) {
            if (options.steps || options.script) return "give the steps once, by --steps or --script";
            options.steps = value;
        } else if (TakeValue(args, i, "--script", value, error)) {
            if (options.steps || options.script) return "give the steps once, by --steps or --script";
            options.script = value;
        } else if (TakeValue(args, i, "--content", value, error)) {
            options.content = value;
        } else if (args[i].rfind("--", 0) == 0) {
            return "unknown option " + args[i];
        } else {
            options.levels.emplace_back(args[i]);
        }
        if (!error.empty()) return error;
    }
    if (options.ui != "term" && options.ui != "none")
        return "unknown user interface '" + options.ui + "' (this build has: term, none)";
    if (options.ui == "term" && (options.steps || options.script))
        return "--steps and --script play the game without a screen (--ui none)";
    if (options.ui == "none" && !options.levels.empty())
        return "level files are played in the terminal (--ui term); --ui none plays the game";
    return {};
}

int RunHeadless(const PlayOptions& options) {
    std::vector<Frontends::PlayStep> steps;
    const std::set<std::string> buttons = Frontends::HeadlessGame::KnownButtons(options.content);
    std::optional<std::string> refusal;
    if (options.steps) refusal = Frontends::PlayScript::FromSteps(*options.steps, buttons, steps);
    if (options.script) refusal = Frontends::PlayScript::FromFile(*options.script, buttons, steps);
    if (refusal) {
        std::fprintf(stderr, "kestrel play: %s\n", refusal->c_str());
        return 2;
    }
    Game game(options.content);
    if (std::string failure = game.Start(); !failure.empty()) {
        std::fprintf(stderr, "kestrel play: %s\n", failure.c_str());
        return 1;
    }
    return Frontends::HeadlessGame(game, stdout).Run(steps);
}

int RunTerminal(const PlayOptions& options) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "kestrel play: the terminal game needs a terminal to draw in and read keys from\n");
        return 2;
    }
    if (options.levels.empty()) return Frontends::TerminalGame(options.content).Run();
    std::vector<LevelFile> levels;
    for (const auto& path : options.levels) {
        try {
            levels.push_back(LevelFileReader::Read(path));
        } catch (const LevelFileError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 2;
        }
    }
    return Frontends::TerminalGame(options.content, std::move(levels)).Run();
}

int RunPlay(const std::vector<std::string>& args) {
    PlayOptions options;
    if (std::string error = ParseOptions(args, options); !error.empty()) {
        std::fprintf(stderr, "kestrel play: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    return options.ui == "none" ? RunHeadless(options) : RunTerminal(options);
}

CommandRegistration registration{{"play", "play [--ui term|none] [--steps S | --script F] [LEVEL.json ...]",
                                  "play the game (or level files) in this terminal, or headless", &RunPlay}};

}  // namespace

}  // namespace Kestrel::Cli
