#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "SimulationReport.h"
#include "SwipeSequence.h"
#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "game/app/LevelSession.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"
#include "game/board/MapBuilder.h"
#include "game/movement/MovableTile.h"

namespace Kestrel::Cli {

namespace {

constexpr const char* kUsage = "sim LEVEL.json (--swipes SEQ | --swipes-file FILE) [--log]";

// The simulator's clock: 60 frames a second of game time.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// A turn, or the end-of-level wait, still running after this much game time never ends.
constexpr double kTimeLimitSeconds = 600;
// Frames a drag takes to be read (press, move, release) plus one to spare.
constexpr int kDragFrames = 4;

int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrel sim: %s\nUsage: kestrel %s\n", message.c_str(), kUsage);
    return 2;
}

struct Options {
    std::string file;
    std::optional<std::string> swipeLetters;  // --swipes
    std::optional<std::string> swipesFile;    // --swipes-file
    bool log = false;
};

// Answers the refusal, or nothing when the options are good.
std::optional<std::string> ReadOptions(const std::vector<std::string>& args, Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--log") {
            options.log = true;
        } else if (arg == "--swipes") {
            if (i + 1 >= args.size()) return "--swipes needs a sequence of U, D, L and R";
            if (options.swipeLetters) return "--swipes is given twice; give the whole sequence once";
            options.swipeLetters = args[++i];
        } else if (arg == "--swipes-file") {
            if (i + 1 >= args.size()) return "--swipes-file needs a file, or - for standard input";
            if (options.swipesFile) return "--swipes-file is given twice; give one file";
            options.swipesFile = args[++i];
        } else if (arg.starts_with("--")) {
            return "unknown option '" + arg + "'";
        } else if (!options.file.empty()) {
            return "one level file at a time, not also '" + arg + "'";
        } else {
            options.file = arg;
        }
    }
    if (options.file.empty()) return "a level file is required";
    if (options.swipeLetters && options.swipesFile) return "--swipes and --swipes-file cannot be given together";
    if (!options.swipeLetters && !options.swipesFile) return "--swipes or --swipes-file is required";
    return std::nullopt;
}

std::string Letter(MoveDirection swipe) { return std::string(1, Engine::EnumName(swipe)[0]); }

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// Steps until the swipe's turn is over; answers why it is not otherwise.
std::string PlayTurn(LevelSession& session, std::size_t index, MoveDirection swipe) {
    const std::string name = "turn " + std::to_string(index + 1) + " (" + Letter(swipe) + ")";
    const int begunBefore = session.TurnsBegun();
    const int endedBefore = session.TurnsEnded();
    const double start = session.Now();
    session.Swipe(swipe);
    for (int frame = 0; session.TurnsEnded() == endedBefore || !session.IsTouchOver(); ++frame) {
        session.Step(kFrameSeconds);
        if (session.TurnsBegun() == begunBefore && frame >= kDragFrames) return name + ": the swipe started no turn";
        if (session.Now() - start > kTimeLimitSeconds)
            return name + " has not ended after 10 minutes of game time; still travelling: " +
                   Joined(session.StillTravelling());
    }
    Engine::Log::Info("Turn {0} ({1}) is over after {2} s of game time", index + 1, Letter(swipe),
                      session.Now() - start);
    return {};
}

// Lets a complete level play out its end (the exit drives, the end-of-level
// wait); answers why it cannot.
std::string WaitForTheEnd(LevelSession& session) {
    if (!session.IsComplete()) return {};
    const double until = *session.EndWaitOverAt();
    if (until - *session.CompletedAt() > kTimeLimitSeconds) {
        char wait[32];
        std::snprintf(wait, sizeof wait, "%g", until - *session.CompletedAt());
        return std::string("the level is complete, but its end-of-level wait of ") + wait +
               " s does not end within 10 minutes of game time";
    }
    while (session.Now() < until) session.Step(kFrameSeconds);
    session.Step(kFrameSeconds);  // the frame in which the waiting routine resumes
    return {};
}

SimulationReport Report(const LevelSession& session) {
    const LevelFile& level = session.Level();
    const LevelScene& scene = session.Scene();
    SimulationReport report;
    report.level = level.name;
    report.turns = session.TurnsEnded();
    report.complete = session.IsComplete();
    const auto& onBoard = scene.mapBuilder->MovableObjects();
    for (std::size_t i = 0; i < scene.vehicles.size(); ++i) {
        const auto& vehicle = scene.vehicles[i];
        const bool isOnBoard = std::any_of(onBoard.begin(), onBoard.end(),
                                           [&](const TilePositionPair& pair) { return pair.Tile == vehicle; });
        report.vehicles.push_back({level.vehicles[i].id, level.vehicles[i].color,
                                   vehicle ? vehicle->Position() : level.vehicles[i].cell, isOnBoard});
    }
    return report;
}

// Plays the swipes until the level is complete; answers why it could not be
// played to its end, or an empty string.
std::string Play(LevelSession& session, const std::vector<MoveDirection>& swipes) {
    session.Step(kFrameSeconds);  // creation and first-frame hooks: the board is built, swipes are read
    for (std::size_t i = 0; i < swipes.size() && !session.IsComplete(); ++i)
        if (std::string failure = PlayTurn(session, i, swipes[i]); !failure.empty()) return failure;
    return WaitForTheEnd(session);
}

void CopyLogToStderr(const Engine::LogEntry& entry) {
    std::fprintf(stderr, "%s: %s\n", Engine::LogLevelName(entry.level), entry.message.c_str());
}

int RunSim(const std::vector<std::string>& args) {
    Options options;
    if (auto refusal = ReadOptions(args, options)) return Fail(*refusal);
    std::vector<MoveDirection> swipes;
    if (options.swipeLetters) {
        if (auto refusal = SwipeSequence::FromArgument(*options.swipeLetters, swipes)) return Fail(*refusal);
    } else if (auto refusal = SwipeSequence::FromFile(*options.swipesFile, swipes)) {
        // A faulty file, like a faulty level: the file, the place, the fault.
        std::fprintf(stderr, "kestrel sim: %s\n", refusal->c_str());
        return 2;
    }
    LevelFile level;
    try {
        level = LevelFileReader::Read(options.file);
    } catch (const LevelFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    if (options.log) Engine::Log::AddSink(&CopyLogToStderr);
    LevelSession session(KESTREL_CONTENT_DIR);
    std::string failure = session.Load(std::move(level));
    if (failure.empty()) failure = Play(session, swipes);
    if (!failure.empty()) {
        std::fprintf(stderr, "kestrel sim: %s: %s\n", options.file.c_str(), failure.c_str());
        return 1;
    }
    std::fputs(Report(session).ToJson().c_str(), stdout);
    return 0;
}

CommandRegistration registration{{"sim", kUsage, "play a level file headless and print where the vehicles end",
                                  &RunSim}};

}  // namespace

}  // namespace Kestrel::Cli
