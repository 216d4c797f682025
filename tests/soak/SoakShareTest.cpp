// The share of the soak and of the save kills that every test run carries;
// ./run soak runs the whole of both.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "soak/LevelSoak.h"
#include "soak/ReaderSoak.h"
#include "soak/SaveKiller.h"

namespace Kestrel::Soak {
namespace {

TEST(SoakShareTest, RandomSwipesOnShippedAndRandomLevelsKeepEveryRule) {
    LevelSoakOptions options;
    options.contentRoot = KESTREL_SOURCE_DIR "/content";
    options.swipes = 6000;
    // With at most 30 swipes a level, 6,000 swipes take at least 200 levels. Every third is a
    // shipped one, some 66, well above the 11 expected below.
    options.swipesPerLevel = 30;
    options.shippedEvery = 3;  // every shipped level at least once
    options.seed = 2026;
    const LevelSoakReport report = SoakLevels(options);
    EXPECT_EQ(report.swipes, options.swipes);
    EXPECT_GE(report.shippedLevels, 11);
    EXPECT_GT(report.completed, 0);
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    std::cout << Summary(report) << "\n";
}

// Every kind of file the game reads, random or mutated from a shipped one,
// or no regular file at all: each is read or refused naming the file.
TEST(SoakShareTest, RandomFilesOfEveryKindAreReadOrRefusedNamingTheFile) {
    ReaderSoakOptions options;
    options.contentRoot = KESTREL_SOURCE_DIR "/content";
    options.scratch = std::filesystem::temp_directory_path() / ("kestrel-readers-" + std::to_string(::getpid()));
    options.files = 64;
    options.seed = 2026;
    const ReaderSoakReport report = SoakReaders(options);
    EXPECT_EQ(report.files, options.files);
    EXPECT_EQ(report.kinds, 8);
    EXPECT_GT(report.read, 0);
    EXPECT_GT(report.refused, 0);
    EXPECT_EQ(report.read + report.refused + static_cast<long>(report.failures.size()), report.files);
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    std::cout << Summary(report) << "\n";
}

// The parameter is true for scrambled saves and false for plain ones.
class SaveKillShareTest : public ::testing::TestWithParam<bool> {};

TEST_P(SaveKillShareTest, EveryKillLeavesTheOldOrTheNewRecordAndLosesNoFinishedLevel) {
    // Process id and suffix give each case its own directory, even when test processes run in
    // parallel.
    const auto directory = std::filesystem::temp_directory_path() /
                           ("kestrel-kill-" + std::to_string(::getpid()) + (GetParam() ? "-scrambled" : "-plain"));
    const SaveKillReport report = KillWhileSaving(120, GetParam(), 18, directory);
    std::filesystem::remove_all(directory);
    // A kill is counted once its child has been reaped, so a failed fork or missing shared memory
    // shows here as a lower number.
    EXPECT_EQ(report.kills, 120);
    EXPECT_GT(report.writes, 0) << "the children must get to write";
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
}

// Names the cases Scrambled and Plain in the test output in place of an index.
INSTANTIATE_TEST_SUITE_P(ScrambledAndPlain, SaveKillShareTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Scrambled" : "Plain"; });

}  // namespace
}  // namespace Kestrel::Soak
