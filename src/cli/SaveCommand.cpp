#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Command.h"
#include "engine/core/Log.h"
#include "game/levels/GameSaver.h"

namespace Kestrel::Cli {

namespace {

namespace fs = std::filesystem;
using GameSaver::GameSaverBase;

constexpr const char* kUsage = "save show|path|reset";

int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrel save: %s\nUsage: kestrel %s\n", message.c_str(), kUsage);
    return 2;
}

// The store's messages go to stderr; the command remembers whether any was an error.
class LogToStderr {
public:
    LogToStderr()
        : _sink(Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
              std::fprintf(stderr, "kestrel save: %s: %s\n", Engine::LogLevelName(entry.level),
                           entry.message.c_str());
              if (entry.level == Engine::LogLevel::Error) errors = true;
          })) {}
    ~LogToStderr() { Engine::Log::RemoveSink(_sink); }
    LogToStderr(const LogToStderr&) = delete;
    LogToStderr& operator=(const LogToStderr&) = delete;

    bool errors = false;

private:
    int _sink;
};

void Say(const std::string& what) { std::fprintf(stderr, "kestrel save: %s\n", what.c_str()); }

// What the first read did to the file, in the player's words. False when the
// record shown is not the one in the file.
bool TellWhatHappened(const GameSaver::SaveLoadReport& report, const std::string& file) {
    using GameSaver::ReadOutcome;
    switch (report.found) {
        case ReadOutcome::Record:
            return true;
        case ReadOutcome::NoRecord:
            if (report.newRecordWritten)
                Say("there was no record in " + file + "; wrote the new player's record");
            else
                Say("there was no record in " + file + ", and the new player's record could not be written there");
            return report.newRecordWritten;
        case ReadOutcome::Undecodable:
            if (report.newRecordWritten)
                Say(file + " held no readable record; kept it as " + report.keptAs.string() +
                    " and wrote the new player's record over it");
            else
                Say(file + " held no readable record and was left as it is; the new player's record below was "
                    "not written");
            return report.newRecordWritten;
        case ReadOutcome::Unreadable:
            Say(file + " could not be read and was left as it is; the new player's record below was not written");
            return false;
    }
    return false;
}

// Reads the record exactly as the game's first access does, so a new data
// directory gets the new player's record written.
int Show() {
    LogToStderr log;
    const std::string file = GameSaverBase::Settings().SavePath().string();
    const SaveGame& save = GameSaver::GameSaver::Save();
    const bool inFile = TellWhatHappened(GameSaver::GameSaver::LoadReport(), file);
    std::printf("%s\n", nlohmann::ordered_json(save).dump(2).c_str());
    return inFile ? 0 : 1;
}

int Path() {
    std::printf("%s\n", GameSaverBase::Settings().SavePath().string().c_str());
    return 0;
}

int Reset() {
    LogToStderr log;
    const fs::path directory = GameSaverBase::Settings().SavesFullDirectory();
    std::size_t deleted = GameSaverBase::DeleteAllSaves();
    std::printf("deleted %zu file%s in %s\n", deleted, deleted == 1 ? "" : "s", directory.string().c_str());
    return log.errors ? 1 : 0;
}

// The program's --data-dir and --dev reach the store through the engine's
// process-wide choices, exactly as they reach the game.
int RunSave(const std::vector<std::string>& args) {
    if (args.empty()) return Fail("a subcommand is required");
    if (args.size() > 1) return Fail("unexpected argument '" + args[1] + "'");
    if (args[0] == "show") return Show();
    if (args[0] == "path") return Path();
    if (args[0] == "reset") return Reset();
    return Fail("unknown subcommand '" + args[0] + "'");
}

CommandRegistration registration{
    {"save", kUsage, "show the player's progress record, print its path, or delete every save", &RunSave}};

}  // namespace

}  // namespace Kestrel::Cli
