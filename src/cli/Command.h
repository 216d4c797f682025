#pragma once

// One subcommand of the kestrel program, and the registry of them.

#include <functional>
#include <string>
#include <vector>

namespace Kestrel::Cli {

// One subcommand of the kestrel program. Each command's file registers itself
// with a static CommandRegistration, so adding a command touches no other file.
struct Command {
    std::string name;
    std::string usage;    // e.g. "sim LEVEL.json --swipes SEQ [--log]"
    std::string summary;  // one line for the help text
    std::function<int(const std::vector<std::string>& args)> run;
};

class CommandRegistry {
public:
    static void Add(Command command);
    static const Command* Find(const std::string& name);
    static const std::vector<Command>& All();
};

struct CommandRegistration {
    explicit CommandRegistration(Command command) { CommandRegistry::Add(std::move(command)); }
};

}  // namespace Kestrel::Cli
