#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "FeedbackRecorder.h"
#include "LevelSimulation.h"
#include "engine/core/Log.h"
#include "game/board/LevelFileReader.h"

namespace Kestrel::Cli {

namespace {

constexpr const char* Usage = "sim LEVEL.json --swipes SEQ [--log] [--feedback FILE]";

int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrel sim: %s\nUsage: kestrel %s\n", message.c_str(), Usage);
    return 2;
}

std::optional<MoveDirection> SwipeOfLetter(char letter) {
    switch (letter) {
        case 'U': return MoveDirection::Up;
        case 'D': return MoveDirection::Down;
        case 'L': return MoveDirection::Left;
        case 'R': return MoveDirection::Right;
        default: return std::nullopt;
    }
}

struct Options {
    std::string file;
    std::vector<MoveDirection> swipes;
    bool log = false;
    std::string feedback;  // where the feedback record goes; empty: nowhere
};

// Answers the refusal, or nothing when the options are good.
std::optional<std::string> ReadOptions(const std::vector<std::string>& args, Options& options) {
    std::optional<std::string> sequence;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--log") {
            options.log = true;
        } else if (arg == "--feedback") {
            if (i + 1 >= args.size()) return "--feedback needs a file to write";
            options.feedback = args[++i];
        } else if (arg == "--swipes") {
            if (i + 1 >= args.size()) return "--swipes needs a sequence of U, D, L and R";
            sequence = args[++i];
        } else if (arg.starts_with("--")) {
            return "unknown option '" + arg + "'";
        } else if (!options.file.empty()) {
            return "one level file at a time, not also '" + arg + "'";
        } else {
            options.file = arg;
        }
    }
    if (options.file.empty()) return "a level file is required";
    if (!sequence) return "--swipes is required";
    for (char letter : *sequence) {
        auto swipe = SwipeOfLetter(letter);
        if (!swipe) return "--swipes takes the letters U, D, L and R, not '" + std::string(1, letter) + "'";
        options.swipes.push_back(*swipe);
    }
    return std::nullopt;
}

void CopyLogToStderr(const Engine::LogEntry& entry) {
    std::fprintf(stderr, "%s: %s\n", Engine::LogLevelName(entry.level), entry.message.c_str());
}

int RunSim(const std::vector<std::string>& args) {
    Options options;
    if (auto refusal = ReadOptions(args, options)) return Fail(*refusal);
    LevelFile level;
    try {
        level = LevelFileReader::Read(options.file);
    } catch (const LevelFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    if (options.log) Engine::Log::AddSink(&CopyLogToStderr);
    LevelSimulation simulation(level);
    std::ofstream feedbackFile;
    std::unique_ptr<FeedbackRecorder> recorder;
    if (!options.feedback.empty()) {
        feedbackFile.open(options.feedback, std::ios::binary | std::ios::trunc);
        if (!feedbackFile) return Fail("cannot write the feedback record " + options.feedback);
        recorder = std::make_unique<FeedbackRecorder>(simulation.Loop());
    }
    auto outcome = simulation.Play(options.swipes);
    if (recorder) {
        feedbackFile << recorder->Text();
        feedbackFile.close();
        if (!feedbackFile) {
            std::fprintf(stderr, "kestrel sim: cannot write the feedback record %s\n", options.feedback.c_str());
            return 1;
        }
    }
    if (!outcome.failure.empty()) {
        std::fprintf(stderr, "kestrel sim: %s: %s\n", options.file.c_str(), outcome.failure.c_str());
        return 1;
    }
    std::fputs(outcome.report.ToJson().c_str(), stdout);
    return 0;
}

CommandRegistration registration{{"sim", Usage, "play a level file headless and print where the vehicles end",
                                   &RunSim}};

}  // namespace

}  // namespace Kestrel::Cli
