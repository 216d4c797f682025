#include <cstdio>

#include "Command.h"

namespace Kestrel::Cli {

namespace {

int RunPlay(const std::vector<std::string>&) {
    std::fprintf(stderr, "kestrel: there is nothing to play yet: no level can be played in this version.\n");
    return 1;
}

CommandRegistration registration{{"play", "play [options]", "play the game", &RunPlay}};

}  // namespace

}  // namespace Kestrel::Cli
