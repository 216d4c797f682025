/*
 * Adds the sim command: it plays a list of swipes on one level file and prints a JSON report to
 * stdout. RunSim goes from options to swipes to level file, and only when all three are good does
 * it build the session, load the level and hand over to Simulation. Messages and the copied log go
 * to stderr, so stdout carries nothing but the report. Exit code 2 means the input was refused or
 * the feedback file could not be opened, 1 that playing or writing the record failed.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "FeedbackRecorder.h"
#include "PrintableText.h"
#include "Simulation.h"
#include "SwipeSequence.h"
#include "engine/core/Log.h"
#include "game/app/LevelSession.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"

namespace Kestrel::Cli {

namespace {

constexpr const char* kUsage = "sim LEVEL.json (--swipes SEQ | --swipes-file FILE) [--log] [--feedback FILE]";

int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrel sim: %s\nUsage: kestrel %s\n", PrintableText(message).c_str(), kUsage);
    return 2;
}

// The two swipe sources are optionals so that an empty value still counts as given: --swipes "" is
// a valid run that plays no swipes, while leaving out both options is refused.
struct Options {
    std::string file;
    std::optional<std::string> swipeLetters;  // --swipes
    std::optional<std::string> swipesFile;    // --swipes-file
    bool log = false;
    std::string feedback;  // where the feedback record goes; empty: nowhere
};

// Answers the refusal, or nothing when the options are good.
std::optional<std::string> ReadOptions(const std::vector<std::string>& args, Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--log") {
            options.log = true;
        } else if (arg == "--feedback") {
            if (i + 1 >= args.size()) return "--feedback needs a file to write";
            if (!options.feedback.empty()) return "--feedback is given twice; give one file";
            options.feedback = args[++i];
        } else if (arg == "--swipes") {
            if (i + 1 >= args.size()) return "--swipes needs a sequence of U, D, L and R";
            if (options.swipeLetters) return "--swipes is given twice; give the whole sequence once";
            // The next argument is taken as the value whatever it looks like, so "--swipes --log"
            // reads "--log" as letters, and SwipeSequence then refuses it.
            options.swipeLetters = args[++i];
        } else if (arg == "--swipes-file") {
            if (i + 1 >= args.size()) return "--swipes-file needs a file, or - for standard input";
            if (options.swipesFile) return "--swipes-file is given twice; give one file";
            options.swipesFile = args[++i];
        } else if (arg.starts_with("--")) {
            // Only two dashes mark an option. An argument such as "-x" goes on to the branches
            // below and is taken as the level file.
            return "unknown option '" + arg + "'";
        } else if (!options.file.empty()) {
            return "one level file at a time, not also '" + arg + "'";
        } else {
            options.file = arg;
        }
    }
    // These checks need all the arguments, since options and level file may come in any order.
    if (options.file.empty()) return "a level file is required";
    if (options.swipeLetters && options.swipesFile) return "--swipes and --swipes-file cannot be given together";
    if (!options.swipeLetters && !options.swipesFile) return "--swipes or --swipes-file is required";
    return std::nullopt;
}

void CopyLogToStderr(const Engine::LogEntry& entry) {
    std::fprintf(stderr, "%s: %s\n", Engine::LogLevelName(entry.level), PrintableText(entry.message).c_str());
}

int RunSim(const std::vector<std::string>& args) {
    Options options;
    if (auto refusal = ReadOptions(args, options)) return Fail(*refusal);
    std::vector<MoveDirection> swipes;
    if (options.swipeLetters) {
        if (auto refusal = SwipeSequence::FromArgument(*options.swipeLetters, swipes)) return Fail(*refusal);
    } else if (auto refusal = SwipeSequence::FromFile(*options.swipesFile, swipes)) {
        // A faulty file, like a faulty level: the file, the place, the fault.
        std::fprintf(stderr, "kestrel sim: %s\n", PrintableText(*refusal).c_str());
        return 2;
    }
    LevelFile level;
    try {
        level = LevelFileReader::Read(options.file);
    } catch (const LevelFileError& error) {
        std::fprintf(stderr, "%s\n", PrintableText(error.what()).c_str());
        return 2;
    }
    // Added before the session exists, so entries logged while it is built and the level loads are
    // copied too.
    if (options.log) Engine::Log::AddSink(&CopyLogToStderr);
    LevelSession session(KESTREL_CONTENT_DIR);
    // Made before the level loads, so that what starts with the scene is in it too.
    std::ofstream feedbackFile;
    // Declared after the session and therefore destroyed before it, which matters because the
    // recorder is given the session's loop.
    std::unique_ptr<FeedbackRecorder> recorder;
    if (!options.feedback.empty()) {
        // Opening with trunc empties an existing file. Options, swipes and level have been checked
        // by now, so a run refused for one of those leaves an earlier record as it was.
        feedbackFile.open(options.feedback, std::ios::binary | std::ios::trunc);
        if (!feedbackFile) return Fail("cannot write the feedback record " + options.feedback);
        recorder = std::make_unique<FeedbackRecorder>(session.Loop());
    }
    std::string failure = session.Load(std::move(level));
    // A failure to load or play is kept rather than returned at once, so that the feedback record
    // below is still written.
    if (failure.empty()) failure = Simulation::Play(session, swipes);
    if (recorder) {
        feedbackFile << recorder->Text();
        // Writes are buffered, so a full disk may show only when the rest is flushed. Closing
        // first lets the check below see that failure as well.
        feedbackFile.close();
        if (!feedbackFile) {
            std::fprintf(stderr, "kestrel sim: cannot write the feedback record %s\n", PrintableText(options.feedback).c_str());
            return 1;
        }
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "kestrel sim: %s: %s\n", PrintableText(options.file).c_str(), PrintableText(failure).c_str());
        return 1;
    }
    // Swipes that run out before the level is complete are no failure: the report then says
    // "complete": false and the exit code is still 0.
    std::fputs(Simulation::Report(session).ToJson().c_str(), stdout);
    return 0;
}

CommandRegistration registration{{"sim", kUsage, "play a level file headless and print where the vehicles end",
                                  &RunSim}};

}  // namespace

}  // namespace Kestrel::Cli
