#pragma once

// Kills a process that is saving the player's progress. A child writes
// progress in a loop through the game's own save store (a finished level per
// write, every member of the record derived from that count) while the parent
// kills it with SIGKILL at a random moment once it is ready to write (every
// eighth child first finishes a write, so however busy the machine, writes
// are finished and the record moves on). After every kill the save file
// must decode to a complete record, the last one the child finished writing
// or the one it was writing, no level it had finished may be lost, and no
// more than the killed writer's own temporary file may be left.

#include <filesystem>
#include <string>
#include <vector>

namespace Kestrel::Soak {

struct SaveKillReport {
    int kills = 0;
    int writes = 0;            // writes the children finished in all
    int killedMidWrite = 0;    // the file held the record being written
    int staleTemporaries = 0;  // temporary files left over after a kill, most at once
    std::vector<std::string> failures;
};

// Kills `kills` children in turn, saving into `directory` (made empty first),
// scrambled as release builds save or plain as development builds do.
SaveKillReport KillWhileSaving(int kills, bool scrambled, unsigned seed, const std::filesystem::path& directory);

}  // namespace Kestrel::Soak
