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

constexpr const char* Usage = "save show|path|reset";

int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrel save: %s\nUsage: kestrel %s\n", message.c_str(), Usage);
    return 2;
}

// The store's messages go to stderr; the command remembers what went wrong.
class LogToStderr {
public:
    LogToStderr()
        : _sink(Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
              std::fprintf(stderr, "kestrel save: %s: %s\n", Engine::LogLevelName(entry.level),
                           entry.message.c_str());
              if (entry.level != Engine::LogLevel::Error) return;
              if (entry.message == "Decryption of json save failed")
                  unreadableRecord = true;
              else
                  otherErrors = true;
          })) {}
    ~LogToStderr() { Engine::Log::RemoveSink(_sink); }
    LogToStderr(const LogToStderr&) = delete;
    LogToStderr& operator=(const LogToStderr&) = delete;

    bool unreadableRecord = false;
    bool otherErrors = false;

private:
    int _sink;
};

bool HoldsText(const fs::path& file) {
    std::error_code failure;
    return fs::is_regular_file(file, failure) && fs::file_size(file, failure) > 0;
}

// Reads the record exactly as the game's first access does, so a new data
// directory gets the new player's record written.
int Show() {
    LogToStderr log;
    const fs::path file = GameSaverBase::Settings().SavePath();
    const bool hadRecord = HoldsText(file);
    const SaveGame& save = GameSaver::GameSaver::Save();
    if (!hadRecord)
        std::fprintf(stderr, "kestrel save: there was no record in %s; wrote the new player's record\n",
                     file.string().c_str());
    else if (log.unreadableRecord)
        std::fprintf(stderr, "kestrel save: %s held no readable record; wrote the new player's record over it\n",
                     file.string().c_str());
    std::printf("%s\n", nlohmann::ordered_json(save).dump(2).c_str());
    return log.otherErrors ? 1 : 0;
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
    return log.otherErrors ? 1 : 0;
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
    {"save", Usage, "show the player's progress record, print its path, or delete every save", &RunSave}};

}  // namespace

}  // namespace Kestrel::Cli
