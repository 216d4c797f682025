#include <cstdio>
#include <string>
#include <vector>

#include "Command.h"
#include "PrintableText.h"
#include "game/board/LevelFileReader.h"

namespace Kestrel::Cli {

namespace {

constexpr const char* kUsage = "level check FILE...";

// A file was refused, as `sim` says of a level it cannot play.
constexpr int kRefusedStatus = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrel level: %s\nUsage: kestrel %s\n", PrintableText(message).c_str(), kUsage);
    return 2;
}

// One line per file, in the order given, so a designer can check a whole
// folder and read the verdicts top to bottom. File names and ids come from
// outside, so every line is printed with its control characters shown.
int Check(const std::vector<std::string>& files) {
    int status = 0;
    for (const auto& file : files) {
        try {
            LevelFileReader::Read(file);
            std::printf("%s\n", PrintableText(file + ": ok").c_str());
        } catch (const LevelFileError& error) {
            std::printf("%s\n", PrintableText(error.what()).c_str());
            status = kRefusedStatus;
        }
    }
    return status;
}

int RunLevel(const std::vector<std::string>& args) {
    if (args.empty()) return Fail("a subcommand is required");
    if (args[0] != "check") return Fail("unknown subcommand '" + args[0] + "'");
    std::vector<std::string> files(args.begin() + 1, args.end());
    if (files.empty()) return Fail("check needs at least one level file");
    return Check(files);
}

CommandRegistration registration{{"level", kUsage, "check level files and explain what is wrong", &RunLevel}};

}  // namespace

}  // namespace Kestrel::Cli
