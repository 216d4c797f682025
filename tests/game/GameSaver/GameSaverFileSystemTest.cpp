// File-system failures never stop the game: the store logs the path and the
// reason, keeps the record in memory and tries again at the next write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#include "SaveDirectoryFixture.h"
#include "ScrambledText.h"
#include "game/levels/GameSaver.h"

namespace Kestrel::GameSaver {
namespace {

using ::testing::ElementsAre;
using Testing::NewPlayerJson;
namespace fs = std::filesystem;

constexpr const char* ResumedJson =
    R"({"DisplayLevel":4,"Attempts":7,"Tutorial":true,"Index":3,"LevelIndex":3,"CycleIndex":0,"Seed":123})";
constexpr const char* ChangedJson =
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
        if (ReadBytes(SaveFile()) != ResumedJson) fail("the old file was damaged");
        if (fs::exists(TemporaryFile())) fail("the temporary file was left behind");
        if (_savedEvents != 0) fail("a failed write was announced");

        ::setrlimit(RLIMIT_FSIZE, &original);
        GameSaver::SaveChanged();
        if (ReadBytes(SaveFile()) != ChangedJson) fail("the retry did not write the record in memory");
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

TEST_F(GameSaverFileSystemTest, SaveFileThatIsADirectoryIsReportedAndPlayGoesOn) {
    fs::create_directories(SaveFile());
    Engine::LogCapture log;
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("Cannot read save file " + SaveFile().string() + ": Is a directory",
                            "Cannot write save file " + SaveFile().string() + ": cannot rename " + TemporaryFile() +
                                " to " + SaveFile().string() + ": Is a directory"));
    EXPECT_FALSE(fs::exists(TemporaryFile()));
}

// The child process gets a file-size limit: with SIGXFSZ ignored, writes past
// it fail with EFBIG, as on a full disk.
TEST_F(GameSaverFileSystemTest, FullDiskLeavesTheOldFileAndTheNextWriteSucceedsDeathTest) {
    WriteBytes(SaveFile(), ResumedJson);
    EXPECT_EXIT(FullDiskChild(), ::testing::ExitedWithCode(0), "");
}

// A crash in the middle of a write: SIGXFSZ kills the child while it writes
// the new content. The save file must still hold the old record whole.
TEST_F(GameSaverFileSystemTest, WriteInterruptedByACrashLeavesTheOldRecordDeathTest) {
    WriteBytes(SaveFile(), ResumedJson);
    EXPECT_EXIT(CrashingWriteChild(), ::testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(ReadBytes(SaveFile()), ResumedJson);
    // The child got as far as 40 bytes of the new content, in a file of its own.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(SavesDirectory()))
        if (entry.path() != SaveFile()) leftovers.push_back(entry.path());
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(ReadBytes(leftovers.front()), std::string(ChangedJson).substr(0, 40));

    EXPECT_EQ(GameSaver::Save(), (SaveGame{4, 7, true, 3, 3, 0, 123}));
}

}  // namespace
}  // namespace Kestrel::GameSaver
