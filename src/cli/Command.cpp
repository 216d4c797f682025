/*
 * Keeps the program's subcommands in one list, sorted by name and searched by exact match.
 */
#include "Command.h"

#include <algorithm>

namespace Kestrel::Cli {

namespace {

std::vector<Command>& Commands() {
    // A function-local static is built on first use, so registrations from different files may run
    // in whichever order.
    static std::vector<Command> commands;
    return commands;
}

}  // namespace

void CommandRegistry::Add(Command command) {
    auto& commands = Commands();
    commands.push_back(std::move(command));
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
}

// The pointer holds only until the next Add, which can move or reorder the elements.
const Command* CommandRegistry::Find(const std::string& name) {
    for (auto& command : Commands())
        if (command.name == name) return &command;
    return nullptr;
}

const std::vector<Command>& CommandRegistry::All() { return Commands(); }

}  // namespace Kestrel::Cli
