/*
 * Turns the arguments of the play command into one PlayOptions, settles which front-end runs, and
 * gives that front-end a game built from the same options. RunPlay drives this: ParseOptions
 * checks the arguments as a whole, then RunHeadless, RunTerminal or RunWindow gets its game from
 * GameToPlay and runs it. Refusals travel as text, and the runners turn them into exit statuses: 2
 * for a refused argument, script, level file or missing terminal, 1 for a game or window that does
 * not start.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Command.h"
#include "PrintableText.h"
#include "SwipeSequence.h"
#include "frontends/desktop/DesktopGame.h"
#include "frontends/desktop/GlWindow.h"
#include "frontends/desktop/ScreenshotRun.h"
#include "frontends/headless/HeadlessGame.h"
#include "frontends/headless/PlayScript.h"
#include "frontends/terminal/TerminalGame.h"
#include "game/app/ContentButtons.h"
#include "game/app/Game.h"
#include "game/app/LevelPlaylist.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"

namespace Kestrel::Cli {

namespace {

constexpr const char* kUsage =
    "usage: kestrel play [--ui sdl|term] [LEVEL.json ...]\n"
    "       kestrel play --ui sdl --screenshot OUT.png [--swipes SEQ] [--after SECONDS] [LEVEL.json ...]\n"
    "       kestrel play --ui none [--steps \"STEP; STEP; ...\" | --script FILE] [LEVEL.json ...]\n"
    "       --content DIR reads scenes, levels and assets from DIR instead of the shipped content\n"
    "steps: swipe U|D|L|R, tap NAME, wait SECONDS, solve, quit";

struct PlayOptions {
    std::string ui;  // empty: the window where a display is available, else the terminal
    // Optional rather than plain text, so that an option given with an empty value still counts as
    // given.
    std::optional<std::string> steps;
    std::optional<std::string> script;
    std::string content = KESTREL_CONTENT_DIR;
    std::vector<std::filesystem::path> levels;
    std::optional<Frontends::ScreenshotOptions> screenshot;
    // Kept as raw text because --swipes and --after may stand before --screenshot on the command
    // line; CheckScreenshot converts them once all arguments are read.
    std::optional<std::string> swipes;
    std::optional<std::string> after;
};

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value,
               std::string& error) {
    const std::string& arg = args[i];
    if (arg == name) {
        // Moves the caller's index on to the value, so the caller's own increment then steps past
        // it. With "--ui" as the last argument the index reaches args.size() and the error is set;
        // the answer is still true because the option was recognised.
        if (++i == args.size()) {
            error = name + " needs a value";
            return true;
        }
        value = args[i];
        return true;
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // For "--ui=sdl" the value starts at 4 + 1 = 5, giving "sdl"; "--ui=" gives an empty value and
    // no error.
    if (arg.rfind(name + "=", 0) == 0) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

// The screenshot's options: answers an error message, or an empty string.
std::string CheckScreenshot(PlayOptions& options) {
    if (!options.screenshot) return options.swipes || options.after ? "--swipes and --after go with --screenshot" : "";
    if (options.ui != "sdl") return "--screenshot needs --ui sdl";
    if (options.screenshot->outputPath.empty()) return "--screenshot needs a file name";
    if (options.swipes)
        if (auto refusal = SwipeSequence::FromArgument(*options.swipes, options.screenshot->swipes)) return *refusal;
    if (options.after) {
        char* end = nullptr;
        const float seconds = std::strtof(options.after->c_str(), &end);
        // strtof stops at the first character it cannot use, so "5s" leaves end on the "s" and is
        // refused. Empty text needs its own test, since end then points at the terminator. The
        // form !(seconds >= 0) also refuses NaN, which compares false with everything.
        if (options.after->empty() || *end != '\0' || !(seconds >= 0) ||
            seconds > Frontends::ScreenshotRun::kLongestAfterSeconds)
            return "--after needs a number of seconds from 0 to 600, not '" + *options.after + "'";
        options.screenshot->afterSeconds = seconds;
    }
    return {};
}

// Answers an error message, or an empty string.
std::string ParseOptions(const std::vector<std::string>& args, PlayOptions& options) {
    std::set<std::string> given;  // a second value would silently replace the first
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        std::string error;
        // Tries one option name on the current argument. True means the argument is used up, even
        // if error was set, so the chain below stops there and the check at the end of the loop
        // reports it.
        const auto take = [&](const std::string& name) {
            if (!TakeValue(args, i, name, value, error)) return false;
            if (error.empty() && !given.insert(name).second) error = name + " is given twice; give it once";
            return true;
        };
        if (take("--ui")) {
            options.ui = value;
        } else if (take("--steps")) {
            // Runs before the error check at the end of the loop, so a repeated --steps gets this
            // message and not the general one.
            if (options.steps || options.script) return "give the steps once, by --steps or --script";
            options.steps = value;
        } else if (take("--script")) {
            if (options.steps || options.script) return "give the steps once, by --steps or --script";
            options.script = value;
        } else if (take("--content")) {
            options.content = value;
        } else if (take("--screenshot")) {
            options.screenshot.emplace();
            options.screenshot->outputPath = value;
        } else if (take("--swipes")) {
            options.swipes = value;
        } else if (take("--after")) {
            options.after = value;
        } else if (args[i].rfind("--", 0) == 0) {
            // Only a double dash marks an option; "-x" falls through and is taken as a level file.
            return "unknown option " + args[i];
        } else {
            options.levels.emplace_back(args[i]);
        }
        if (!error.empty()) return error;
    }
    // Has to come before CheckScreenshot, which accepts no interface but sdl.
    if (options.ui.empty() && options.screenshot) options.ui = "sdl";
    if (!options.ui.empty() && options.ui != "sdl" && options.ui != "term" && options.ui != "none")
        return "unknown user interface '" + options.ui + "' (this build has: sdl, term, none)";
    if (std::string error = CheckScreenshot(options); !error.empty()) return error;
    // An empty ui fails this test too: steps without --ui none are refused, they do not select
    // headless play.
    if (options.ui != "none" && (options.steps || options.script))
        return "--steps and --script play the game without a screen (--ui none)";
    return {};
}

// The game the front-end plays: the level files given, in order, or else
// the whole game. Nothing when a level file is refused (after saying why).
std::unique_ptr<RunningGame> GameToPlay(const PlayOptions& options) {
    // A data directory another game holds is told by the game's notices.
    if (options.levels.empty()) return std::make_unique<Game>(options.content);
    std::vector<LevelFile> levels;
    for (const auto& path : options.levels) {
        try {
            // The first refused file ends the reading, so a playlist is never made from part of
            // the list.
            levels.push_back(LevelFileReader::Read(path));
        } catch (const LevelFileError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return nullptr;
        }
    }
    return std::make_unique<LevelPlaylist>(options.content, std::move(levels));
}

int RunHeadless(const PlayOptions& options) {
    std::vector<Frontends::PlayStep> steps;
    const std::set<std::string> buttons = ContentButtons::Names(options.content);
    std::optional<std::string> refusal;
    // ParseOptions lets through at most one of steps and script, so the second call cannot
    // overwrite the refusal of the first. With neither, steps stays empty and the game is still
    // run.
    if (options.steps) refusal = Frontends::PlayScript::FromSteps(*options.steps, buttons, steps);
    if (options.script) refusal = Frontends::PlayScript::FromFile(*options.script, buttons, steps);
    if (refusal) {
        // A script's lines come from outside: its control characters are shown, never sent to the terminal.
        std::fprintf(stderr, "kestrel play: %s\n", PrintableText(*refusal).c_str());
        return 2;
    }
    std::unique_ptr<RunningGame> game = GameToPlay(options);
    if (!game) return 2;
    if (std::string failure = game->Start(); !failure.empty()) {
        std::fprintf(stderr, "kestrel play: %s\n", PrintableText(failure).c_str());
        return 1;
    }
    // The status is held so that End comes after the run and before the return; a failed Start
    // returns without reaching End.
    const int status = Frontends::HeadlessGame(*game, stdout).Run(steps);
    game->End();
    return status;
}

int RunTerminal(const PlayOptions& options) {
    // Both directions are checked before any level file is read, so piping either input or output
    // is refused here.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "kestrel play: the terminal game needs a terminal to draw in and read keys from\n");
        return 2;
    }
    std::unique_ptr<RunningGame> game = GameToPlay(options);
    if (!game) return 2;
    return Frontends::TerminalGame(std::move(game)).Run();
}

int RunWindow(const PlayOptions& options) {
    std::unique_ptr<RunningGame> game = GameToPlay(options);
    if (!game) return 2;
    Frontends::DesktopGame window(std::move(game));
    // The screenshot run receives the window before Open has been called on it here, and its
    // result becomes the exit status.
    if (options.screenshot) return Frontends::ScreenshotRun::Run(window, *options.screenshot);
    if (std::string error = window.Open({}); !error.empty()) {
        std::fprintf(stderr, "kestrel play: the window cannot open: %s\n", error.c_str());
        return 1;
    }
    return window.Run();
}

int RunPlay(const std::vector<std::string>& args) {
    PlayOptions options;
    if (std::string error = ParseOptions(args, options); !error.empty()) {
        std::fprintf(stderr, "kestrel play: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    // Still empty when neither --ui nor --screenshot settled it. ParseOptions passes only the
    // three known names, so the last branch below can only mean term.
    if (options.ui.empty()) options.ui = Frontends::GlWindow::CanShowWindow() ? "sdl" : "term";
    if (options.ui == "none") return RunHeadless(options);
    return options.ui == "sdl" ? RunWindow(options) : RunTerminal(options);
}

// Constructed during static initialisation, which is how RunPlay becomes reachable; nothing here
// calls it directly.
CommandRegistration registration{
    {"play", "play [--ui sdl|term|none] [--screenshot OUT.png [--swipes SEQ] [--after S]] [--steps S | --script F] [--content DIR] [LEVEL.json ...]",
     "play the game (or level files) in a window, in this terminal, or headless", &RunPlay}};

}  // namespace

}  // namespace Kestrel::Cli
