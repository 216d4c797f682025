#pragma once

// One running game per data directory: the lock a game holds on it for as long as it runs.

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace Kestrel::Engine {

// A game holds the data directory for as long as it runs (an advisory lock
// on its file kLockFile, which holds the holder's process id), so that two
// games never write one record in turn: B starting, A finishing three
// levels and B one more would drop the record back. A second game on the
// same directory is not made to wait: it plays, without saving, after saying
// so (a warning in the log, which the game shows the player as a notice).
// The lock goes with the process; within one process every game shares it.
class DataDirectoryLock {
public:
    static constexpr const char* kLockFile = "game.lock";

    enum class State {
        Held,       // this process holds it: saves go ahead
        HeldElsewhere,  // another running game holds it: this one saves nothing
        Unlockable,     // no lock could be taken (a read-only or missing directory): saves go ahead and fail on their own
    };

    struct Status {
        State state = State::Unlockable;
        pid_t holder = 0;    // the other game's process, when its lock file says
        std::string reason;  // why no lock could be taken
    };

    // Takes the lock on directory, or tells who holds it; answers the same
    // for the same directory for the rest of the run (or until Forget). The
    // save store, which acts on it, logs a lock held elsewhere.
    static const Status& Acquire(const std::filesystem::path& directory);
    // May this process write its progress into directory? Acquires first.
    static bool MayWrite(const std::filesystem::path& directory) {
        return Acquire(directory).state != State::HeldElsewhere;
    }
    // The one line a game that found the directory held tells the player.
    static std::string HeldMessage(const std::filesystem::path& directory, const Status& status);

    // Lets go of every lock of this process (tests that start the game anew).
    static void Forget();
};

}  // namespace Kestrel::Engine
