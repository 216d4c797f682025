// File-system failures never stop the game: the store logs the path and the
// reason, keeps the record in memory and tries again at the next write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveDirectoryFixture.h"
#include "engine/platform/DataDirectoryLock.h"
#include "ScrambledText.h"
#include "game/levels/GameSaver.h"

namespace Kestrel::GameSaver {
namespace {

using ::testing::ElementsAre;
using Testing::kNewPlayerJson;
namespace fs = std::filesystem;

constexpr const char* kResumedJson =
    R"({"DisplayLevel":4,"Attempts":7,"Tutorial":true,"Index":3,"LevelIndex":3,"CycleIndex":0,"Seed":123})";
constexpr const char* kChangedJson =
    R"({"DisplayLevel":4,"Attempts":8,"Tutorial":true,"Index":3,"LevelIndex":3,"CycleIndex":0,"Seed":123})";

class GameSaverFileSystemTest : public Testing::SaveDirectoryFixture {
protected:
    void SetUp() override {
        SaveDirectoryFixture::SetUp();
        UseDevelopmentBuild();
        GameSaver::OnSavedSave().Subscribe(this, [this] { ++_savedEvents; });
    }
    std::string TemporaryFile() const { return SaveFile().string() + ".tmp-" + std::to_string(::getpid()); }

    // Runs in the forked child; answers by its exit code.
    void FullDiskChild() {
        auto fail = [](const std::string& why) {
            std::fprintf(stderr, "%s\n", why.c_str());
            std::_Exit(1);
        };
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit original{};
        ::getrlimit(RLIMIT_FSIZE, &original);
        rlimit small{40, original.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);

        Engine::LogCapture log;
        GameSaver::Save().Attempts += 1;
        GameSaver::SaveChanged();
        std::string expected = "Cannot write save file " + SaveFile().string() + ": cannot write " +
                               TemporaryFile() + ": File too large";
        if (log.Messages(Engine::LogLevel::Error) != std::vector<std::string>{expected})
            fail("unexpected log: " + (log.Entries().empty() ? "" : log.Entries().front().message));
        if (ReadBytes(SaveFile()) != kResumedJson) fail("the old file was damaged");
        if (fs::exists(TemporaryFile())) fail("the temporary file was left behind");
        if (_savedEvents != 0) fail("a failed write was announced");

        ::setrlimit(RLIMIT_FSIZE, &original);
        GameSaver::SaveChanged();
        if (ReadBytes(SaveFile()) != kChangedJson) fail("the retry did not write the record in memory");
        if (_savedEvents != 1) fail("the retry was not announced");
        std::_Exit(0);
    }

    void CrashingWriteChild() {
        rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        GameSaver::Save().Attempts += 1;
        rlimit original{};
        ::getrlimit(RLIMIT_FSIZE, &original);
        rlimit small{40, original.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
        GameSaver::SaveChanged();
        std::_Exit(0);
    }

    int _savedEvents = 0;
};

TEST_F(GameSaverFileSystemTest, UnwritableDirectoryKeepsTheRecordInMemoryAndRetries) {
    WriteBytes(SavesDirectory(), "a file where the saves directory should be");
    Engine::LogCapture log;
    const std::string failure = "Cannot write save file " + SaveFile().string() + ": cannot create " +
                                SavesDirectory().string() + ": Not a directory";

    GameSaver::Save().Attempts = 2;
    GameSaver::SaveChanged();
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre(failure, failure));
    EXPECT_EQ(_savedEvents, 0);  // a failed write is not announced as saved

    fs::remove(SavesDirectory());
    GameSaver::SaveChanged();
    EXPECT_EQ(_savedEvents, 1);
    EXPECT_EQ(ReadBytes(SaveFile()),
              R"({"DisplayLevel":1,"Attempts":2,"Tutorial":false,"Index":0,"LevelIndex":0,"CycleIndex":0,"Seed":123})");
}

// A save file that exists but cannot be read may hold the player's progress:
// play goes on with a record in memory, and nothing of this run is written
// over the file. Running as root ignores permissions, so the failures are
// ones that hold for every user.
struct UnreadableSaveFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string reason;
    std::function<bool(const fs::path&)> untouched;
};

class GameSaverUnreadableSaveFileTest : public GameSaverFileSystemTest,
                                        public ::testing::WithParamInterface<UnreadableSaveFile> {};

TEST_P(GameSaverUnreadableSaveFileTest, IsReportedNeverWrittenOverAndPlayGoesOn) {
    GetParam().make(SaveFile());
    Engine::LogCapture log;
    // A FIFO that the store opened would block for ever.
    ::alarm(20);
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    GameSaver::Save().Attempts = 5;
    GameSaver::SaveChanged();
    GameSaver::SaveChanged();
    ::alarm(0);

    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("Cannot read save file " + SaveFile().string() + ": " + GetParam().reason,
                            "Save file " + SaveFile().string() +
                                " could not be read; it is left as it is for the rest of this run and play goes on "
                                "with a record in memory"));
    EXPECT_EQ(GameSaver::LoadReport().found, ReadOutcome::Unreadable);
    EXPECT_FALSE(GameSaver::LoadReport().newRecordWritten);
    EXPECT_EQ(_savedEvents, 0);
    EXPECT_EQ(GameSaver::Save().Attempts, 5);
    EXPECT_TRUE(GetParam().untouched(SaveFile()));
    EXPECT_FALSE(fs::exists(TemporaryFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameSaverUnreadableSaveFileTest,
    ::testing::Values(
        UnreadableSaveFile{"Directory", [](const fs::path& file) { fs::create_directories(file / "inside"); },
                           "Is a directory", [](const fs::path& file) { return fs::exists(file / "inside"); }},
        UnreadableSaveFile{"Fifo",
                           [](const fs::path& file) {
                               fs::create_directories(file.parent_path());
                               ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                           },
                           "not a regular file (a FIFO)",
                           [](const fs::path& file) { return fs::is_fifo(file); }},
        // Reading /proc/self/mem at offset 0 fails with EIO: a read error of
        // a regular file, as a failing disk gives.
        UnreadableSaveFile{"InputOutputError",
                           [](const fs::path& file) {
                               fs::create_directories(file.parent_path());
                               fs::create_symlink("/proc/self/mem", file);
                           },
                           "Input/output error",
                           [](const fs::path& file) { return fs::read_symlink(file) == "/proc/self/mem"; }},
        UnreadableSaveFile{"CharacterDevice",
                           [](const fs::path& file) {
                               fs::create_directories(file.parent_path());
                               fs::create_symlink("/dev/zero", file);
                           },
                           "not a regular file (a character device)",
                           [](const fs::path& file) { return fs::read_symlink(file) == "/dev/zero"; }},
        // Refused by its size before a byte is read: read whole it ended in bad_alloc.
        UnreadableSaveFile{"TwoGigabytes",
                           [](const fs::path& file) {
                               fs::create_directories(file.parent_path());
                               std::ofstream(file) << "{";
                               fs::resize_file(file, 2ull << 30);
                           },
                           "too large (2147483648 bytes); at most 1048576 bytes are read",
                           [](const fs::path& file) { return fs::file_size(file) == 2ull << 30; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Two games on one data directory: while another running game holds it,
// this one plays on with its record in memory and writes nothing, so it can
// never drop the other's progress (B finishing one level after A finished
// three took the record from Index 3 back to 1). Told once, as a warning.
TEST_F(GameSaverFileSystemTest, WhileAnotherGameHoldsTheDataDirectoryNothingIsWritten) {
    WriteBytes(SaveFile(), kResumedJson);
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {  // the other game: holds the directory until told to go
        const bool held =
            Engine::DataDirectoryLock::Acquire(DataDirectory()).state == Engine::DataDirectoryLock::State::Held;
        char byte = held ? '1' : '0';
        [[maybe_unused]] auto written = ::write(ready[1], &byte, 1);
        [[maybe_unused]] auto read = ::read(release[0], &byte, 1);
        std::_Exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, '1') << "the other game took the lock";

    Engine::LogCapture log;
    EXPECT_EQ(GameSaver::Save().Attempts, 7) << "the record is read as usual";
    GameSaver::Save().Attempts += 1;
    GameSaver::SaveChanged();
    GameSaver::SaveChanged();
    EXPECT_EQ(ReadBytes(SaveFile()), kResumedJson);
    EXPECT_EQ(_savedEvents, 0);
    const std::vector<std::string> warnings = log.Messages(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "another game (process " + std::to_string(other) + ") is playing on the data directory " +
                               DataDirectory().string() +
                               "; this game plays without saving its progress, so that it cannot undo the other's");

    [[maybe_unused]] auto written = ::write(release[1], &byte, 1);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    for (int descriptor : {ready[0], ready[1], release[0], release[1]}) ::close(descriptor);

    // A game started once the other has ended holds the directory and saves.
    GameSaverBase::ForgetEverything();
    UseDevelopmentBuild();
    GameSaver::Save().Attempts = 9;
    GameSaver::SaveChanged();
    EXPECT_EQ(ReadBytes(SaveFile()),
              R"({"DisplayLevel":4,"Attempts":9,"Tutorial":true,"Index":3,"LevelIndex":3,"CycleIndex":0,"Seed":123})");
}

TEST_F(GameSaverFileSystemTest, ResetOfAnUnreadableSaveFileLetsTheNextRecordBeWritten) {
    fs::create_directories(SaveFile().parent_path());
    fs::create_symlink("/proc/self/mem", SaveFile());
    GameSaver::Save();
    GameSaverBase::DeleteAllSaves();  // the player chose to start over
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    EXPECT_EQ(ReadBytes(SaveFile()), kNewPlayerJson);
}

// A development build and a release build on one data directory read each
// other's file as damaged: every file they replace is kept, none is lost.
TEST_F(GameSaverFileSystemTest, BuildsTakingTurnsKeepEachOthersFiles) {
    UseBuild(Engine::BuildFlags{});
    GameSaver::Save() = SaveGame{6, 2, true, 5, 5, 0, 123};
    GameSaver::SaveChanged();
    const std::string release = ReadBytes(SaveFile());

    GameSaverBase::ForgetEverything();
    UseDevelopmentBuild();
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    EXPECT_EQ(ReadBytes(SaveFile().string() + ".damaged"), release);
    GameSaver::Save().Attempts = 9;
    GameSaver::SaveChanged();
    const std::string development = ReadBytes(SaveFile());

    GameSaverBase::ForgetEverything();
    UseBuild(Engine::BuildFlags{});
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    EXPECT_EQ(GameSaver::LoadReport().keptAs, SaveFile().string() + ".damaged-2");
    EXPECT_EQ(ReadBytes(SaveFile().string() + ".damaged"), release);
    EXPECT_EQ(ReadBytes(SaveFile().string() + ".damaged-2"), development);

    // The release player's progress is whole in its copy.
    fs::rename(SaveFile().string() + ".damaged", SaveFile());
    GameSaverBase::ForgetEverything();
    UseBuild(Engine::BuildFlags{});
    EXPECT_EQ(GameSaver::Save(), (SaveGame{6, 2, true, 5, 5, 0, 123}));
}

TEST_F(GameSaverFileSystemTest, TheSameDamagedFileIsKeptOnce) {
    WriteBytes(SaveFile(), "not a record");
    WriteBytes(SaveFile().string() + ".damaged", "not a record");
    GameSaver::Save();
    EXPECT_EQ(GameSaver::LoadReport().keptAs, SaveFile().string() + ".damaged");
    EXPECT_FALSE(fs::exists(SaveFile().string() + ".damaged-2"));
}

// Every name for a copy is taken by other content: the file that does not
// decode is then left as it is, as an unreadable one would be.
TEST_F(GameSaverFileSystemTest, AFileThatCannotBeKeptIsNotWrittenOver) {
    WriteBytes(SaveFile(), "not a record");
    WriteBytes(SaveFile().string() + ".damaged", "copy 1");
    for (int copy = 2; copy <= 100; ++copy)
        WriteBytes(SaveFile().string() + ".damaged-" + std::to_string(copy), "copy " + std::to_string(copy));
    Engine::LogCapture log;
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    GameSaver::SaveChanged();
    EXPECT_EQ(ReadBytes(SaveFile()), "not a record");
    EXPECT_EQ(_savedEvents, 0);
    EXPECT_FALSE(fs::exists(SaveFile().string() + ".damaged-101"));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("Decryption of json save failed",
                            "Cannot keep save file " + SaveFile().string() + ": 100 earlier copies are in the way",
                            "Save file " + SaveFile().string() +
                                " does not decode and no copy of it could be kept; it is left as it is for the rest "
                                "of this run and play goes on with a record in memory"));
}

// Temporary files of writes that never finished are removed at the next
// write; a write that may still be under way elsewhere is left alone.
TEST_F(GameSaverFileSystemTest, StaleTemporaryFilesAreRemovedAtTheNextWrite) {
    const pid_t finished = ::fork();
    if (finished == 0) std::_Exit(0);
    ASSERT_GT(finished, 0);
    ::waitpid(finished, nullptr, 0);
    const std::string prefix = SaveFile().string() + ".tmp-";
    const std::string deadWriter = prefix + std::to_string(finished);
    const std::string ownEarlierWrite = prefix + std::to_string(::getpid());
    const std::string liveWriter = prefix + std::to_string(::getppid());
    const std::string longAgo = prefix + "1";
    const std::string otherFile = (SavesDirectory() / "Profile_Anna.json.tmp-").string() + std::to_string(finished);
    const std::string notOurNaming = prefix + "x1";
    for (const auto& file : {deadWriter, ownEarlierWrite, liveWriter, longAgo, otherFile, notOurNaming})
        WriteBytes(file, "partial");
    fs::last_write_time(longAgo, fs::file_time_type::clock::now() - std::chrono::hours(1));

    GameSaver::Save();
    EXPECT_FALSE(fs::exists(deadWriter));
    EXPECT_FALSE(fs::exists(ownEarlierWrite));
    EXPECT_FALSE(fs::exists(longAgo));
    EXPECT_TRUE(fs::exists(liveWriter));
    EXPECT_TRUE(fs::exists(otherFile));
    EXPECT_TRUE(fs::exists(notOurNaming));
    EXPECT_EQ(ReadBytes(SaveFile()), kNewPlayerJson);
}

// The child process gets a file-size limit: with SIGXFSZ ignored, writes past
// it fail with EFBIG, as on a full disk.
TEST_F(GameSaverFileSystemTest, FullDiskLeavesTheOldFileAndTheNextWriteSucceedsDeathTest) {
    WriteBytes(SaveFile(), kResumedJson);
    EXPECT_EXIT(FullDiskChild(), ::testing::ExitedWithCode(0), "");
}

// A crash in the middle of a write: SIGXFSZ kills the child while it writes
// the new content. The save file must still hold the old record whole.
TEST_F(GameSaverFileSystemTest, WriteInterruptedByACrashLeavesTheOldRecordDeathTest) {
    WriteBytes(SaveFile(), kResumedJson);
    EXPECT_EXIT(CrashingWriteChild(), ::testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(ReadBytes(SaveFile()), kResumedJson);
    // The child got as far as 40 bytes of the new content, in a file of its own.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(SavesDirectory()))
        if (entry.path() != SaveFile()) leftovers.push_back(entry.path());
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(ReadBytes(leftovers.front()), std::string(kChangedJson).substr(0, 40));

    EXPECT_EQ(GameSaver::Save(), (SaveGame{4, 7, true, 3, 3, 0, 123}));
    // The next write clears the dead writer's leftover.
    GameSaver::SaveChanged();
    EXPECT_EQ(std::distance(fs::directory_iterator(SavesDirectory()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace Kestrel::GameSaver
