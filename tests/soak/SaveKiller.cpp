#include "soak/SaveKiller.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "game/GameSaver/JsonSaver.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/levels/GameSaver.h"

namespace Kestrel::Soak {

namespace {

using GameSaver::GameSaverBase;
using GameSaver::JsonSaver;
using GameSaver::SavePlatform;
using Store = GameSaver::GameSaver;

// The longest a child lives, once it is ready to write, before its kill; a
// write with its flush takes a few milliseconds, so kills land before,
// inside and between writes.
constexpr long kLongestLifeMicroseconds = 6000;
// Every this many kills, the child first finishes a write of its own, however
// long a busy machine keeps it from running: every run sees writes finished.
constexpr int kKillsPerSureWrite = 8;
// Waiting on a child that gives no sign for this long is a failure, not a busy machine.
constexpr int kPatienceSeconds = 120;

// What parent and child share: the count of the last write that returned,
// and whether the child is ready to write.
struct Shared {
    std::atomic<int> finished;
    std::atomic<bool> ready;
};

// The record after `levels` finished levels: every member follows from the
// count, so a record mixed from two writes shows.
SaveGame Progress(int levels) {
    SaveGame save;
    save.DisplayLevel = levels;
    save.Attempts = levels;
    save.Tutorial = levels > 1;
    save.Index = levels - 1;
    save.LevelIndex = (levels - 1) % 11;
    save.CycleIndex = 0;
    save.Seed = 123;
    return save;
}

Engine::BuildFlags Flags(bool scrambled) { return Engine::BuildFlags{/*isDevelopment=*/!scrambled, /*isEditor=*/false}; }

// The child: continues the progress found in the file, forever.
[[noreturn]] void SaveForever(bool scrambled, const std::filesystem::path& directory, Shared* shared) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    GameSaverBase::ForgetEverything();
    SavePlatform::Use(directory, Flags(scrambled));
    SaveGame& save = Store::Save();
    shared->ready.store(true);
    for (int levels = save.DisplayLevel + 1;; ++levels) {
        save = Progress(levels);
        Store::SaveChanged();
        shared->finished.store(levels);
    }
}

// Waits until the condition holds while the child lives; false when the
// child ended or gave no sign within the patience.
template <class Condition>
bool AwaitChild(pid_t child, Condition condition) {
    const timespec pause{0, 200'000};
    for (long waited = 0; waited < kPatienceSeconds * 5000L; ++waited) {
        if (condition()) return true;
        siginfo_t ended{};
        // Looked at, not reaped: the caller still kills and reaps it.
        if (::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == child)
            return false;
        ::nanosleep(&pause, nullptr);
    }
    return condition();
}

// The record in the file as the store reads it, or nothing when it does not decode.
std::optional<SaveGame> ReadBack(bool scrambled, const std::filesystem::path& directory) {
    GameSaverBase::ForgetEverything();
    SavePlatform::Use(directory, Flags(scrambled));
    const auto& settings = GameSaverBase::Settings();
    const bool scrambles = scrambled ? settings.EncryptInRelease() : settings.EncryptInDevBuilds();
    JsonSaver::EncryptionKey = scrambles ? settings.EncryptionKey() : 0;
    std::shared_ptr<SaveGame> save = JsonSaver::LoadJson<SaveGame>(settings.SavesFullDirectory(), settings.SaveName());
    if (!save) return std::nullopt;
    return *save;
}

int Temporaries(const std::filesystem::path& directory) {
    int count = 0;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(directory, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().filename().string().find(".tmp-") != std::string::npos) ++count;
    return count;
}

std::string Describe(const SaveGame& save) {
    return "DisplayLevel " + std::to_string(save.DisplayLevel) + ", Attempts " + std::to_string(save.Attempts) +
           ", Index " + std::to_string(save.Index) + ", LevelIndex " + std::to_string(save.LevelIndex);
}

}  // namespace

SaveKillReport KillWhileSaving(int kills, bool scrambled, unsigned seed, const std::filesystem::path& directory) {
    SaveKillReport report;
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        report.failures.push_back("no shared memory for the children's progress");
        return report;
    }
    auto* shared = new (memory) Shared{{1}, {false}};  // a new player's record counts 1
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> life(0, kLongestLifeMicroseconds);
    int known = 1;  // levels finished by the children so far
    for (int kill = 0; kill < kills; ++kill) {
        shared->finished.store(known);
        shared->ready.store(false);
        const pid_t child = ::fork();
        if (child < 0) {
            report.failures.push_back("fork failed");
            break;
        }
        if (child == 0) SaveForever(scrambled, directory, shared);
        // The moment of the kill counts from when the child is ready to write,
        // not from the fork: a busy machine may start it late.
        const bool sureWrite = kill % kKillsPerSureWrite == kKillsPerSureWrite - 1;
        const bool alive = AwaitChild(child, [&] {
            return sureWrite ? shared->finished.load() > known : shared->ready.load();
        });
        const long wait = life(random);
        const timespec pause{0, wait * 1000};
        if (alive) ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ++report.kills;
        if (!alive) {
            report.failures.push_back("kill " + std::to_string(kill + 1) + ": the child " +
                                      (sureWrite ? "finished no write" : "never got ready to write") + " within " +
                                      std::to_string(kPatienceSeconds) + " s");
            break;
        }

        const int done = shared->finished.load();
        report.writes += done - known;
        const int temporaries = Temporaries(directory);
        report.staleTemporaries = std::max(report.staleTemporaries, temporaries);
        const std::string when = "kill " + std::to_string(kill + 1) + " after " + std::to_string(wait) + " us";
        // The store removes what dead writers left before it writes: only the
        // last child's may be there.
        if (temporaries > 1)
            report.failures.push_back(when + ": " + std::to_string(temporaries) + " temporary files are left");
        std::optional<SaveGame> save = ReadBack(scrambled, directory);
        if (!save) {
            // Before the child's first write there may be no file yet.
            if (done > 1 || std::filesystem::exists(GameSaverBase::Settings().SavePath()))
                report.failures.push_back(when + ": the save file does not decode");
            continue;
        }
        const bool finishedOne = *save == Progress(done);
        const bool writingNext = *save == Progress(done + 1);
        if (!finishedOne && !writingNext) {
            report.failures.push_back(when + ": the file holds " + Describe(*save) + "; the last finished write was " +
                                      std::to_string(done) + " levels");
        }
        if (writingNext) ++report.killedMidWrite;
        known = save->DisplayLevel;
    }
    GameSaverBase::ForgetEverything();
    SavePlatform::UseProgramDefaults();
    shared->~Shared();
    ::munmap(memory, sizeof(Shared));
    return report;
}

}  // namespace Kestrel::Soak
