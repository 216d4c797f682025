/*
 * Takes an advisory lock per data directory and remembers the outcome for the process. Acquire
 * reduces the path to one key, answers from the map when it is there, and otherwise calls Take and
 * stores the result, failures included. A lock lasts as long as its descriptor stays open, so the
 * map owns the descriptors until Forget closes them.
 */
#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/platform/RegularFile.h"

namespace Kestrel::Engine {

namespace {

// The pid written in a lock file is a few digits.
constexpr std::size_t kMaxLockFileBytes = 64;

// The descriptor is -1 unless the lock is held.
struct Taken {
    DataDirectoryLock::Status status;
    int descriptor = -1;
};

// Map entries do not move when others are added, so the status references Acquire hands out stay
// valid until Forget.
std::map<std::filesystem::path, Taken>& Locks() {
    static std::map<std::filesystem::path, Taken> locks;
    return locks;
}

// The directory in one spelling, so that "d" and "./d/" share a lock.
std::filesystem::path Key(const std::filesystem::path& directory) {
    std::error_code failure;
    std::filesystem::path absolute = std::filesystem::absolute(directory, failure);
    if (failure) return directory.lexically_normal();
    std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, failure);
    return failure ? absolute.lexically_normal() : canonical;
}

// The holder's process, when the lock file names one that is running (a
// holder that is no game of ours may have left an older game's id in it).
pid_t HolderIn(const std::filesystem::path& lockFile) {
    RegularFile::Result read = RegularFile::Read(lockFile, kMaxLockFileBytes);
    if (!read.IsRead()) return 0;
    char* end = nullptr;
    const long pid = std::strtol(read.text.c_str(), &end, 10);
    // Rejects text without leading digits and numbers too large for a pid; "1234" and a newline
    // give 1234. Here 0 means no known holder.
    if (pid <= 0 || end == read.text.c_str() || pid > std::numeric_limits<pid_t>::max()) return 0;
    const auto holder = static_cast<pid_t>(pid);
    // Signal 0 sends nothing and only tests whether the process exists. EPERM means that it does,
    // but may not be signalled by this one.
    return ::kill(holder, 0) == 0 || errno == EPERM ? holder : 0;
}

Taken Take(const std::filesystem::path& directory) {
    Taken taken;
    std::error_code failure;
    // A failure here is not examined; opening the lock file then fails and supplies the reason.
    // The state is still Unlockable, its default.
    std::filesystem::create_directories(directory, failure);
    const std::filesystem::path lockFile = directory / DataDirectoryLock::kLockFile;
    // Not followed through a symbolic link, and never blocking on a FIFO put in its place.
    const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        taken.status.reason = lockFile.string() + ": " + std::strerror(errno);
        return taken;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        taken.status.reason = lockFile.string() + ": not a regular file";
        return taken;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        ::close(descriptor);
        if (error != EWOULDBLOCK) {
            taken.status.reason = lockFile.string() + ": " + std::strerror(error);
            return taken;
        }
        taken.status.state = DataDirectoryLock::State::HeldElsewhere;
        taken.status.holder = HolderIn(lockFile);
        return taken;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Done only once the lock is held, so another holder's id is never erased. The id is
    // information for others: the lock stands even if writing it fails.
    if (::ftruncate(descriptor, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(descriptor, pid.data(), pid.size(), 0);
    }
    // Left open on purpose, since closing it would release the lock.
    taken.descriptor = descriptor;
    taken.status.state = DataDirectoryLock::State::Held;
    return taken;
}

}  // namespace

const DataDirectoryLock::Status& DataDirectoryLock::Acquire(const std::filesystem::path& directory) {
    const std::filesystem::path key = Key(directory);
    auto found = Locks().find(key);
    // Taking the lock again would open the file anew, and flock would then refuse this process
    // because of its own first descriptor, reporting it as held elsewhere.
    if (found != Locks().end()) return found->second.status;
    Taken taken = Take(directory);
    return Locks().emplace(key, std::move(taken)).first->second.status;
}

std::string DataDirectoryLock::HeldMessage(const std::filesystem::path& directory, const Status& status) {
    // An unknown holder is 0, and the process is then left out of the sentence.
    std::string holder = status.holder > 0 ? " (process " + std::to_string(status.holder) + ")" : "";
    return "another game" + holder + " is playing on the data directory " + directory.string() +
           "; this game plays without saving its progress, so that it cannot undo the other's";
}

void DataDirectoryLock::Forget() {
    // Closing releases the locks; clearing the map makes the next Acquire try afresh and ends the
    // life of every status reference given out.
    for (auto& [directory, taken] : Locks())
        if (taken.descriptor >= 0) ::close(taken.descriptor);
    Locks().clear();
}

}  // namespace Kestrel::Engine
