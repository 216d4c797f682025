/*
 * Checks that a write replaces the whole content of a file, creating missing parent directories,
 * or fails with a message that names the path. Failures are provoked with real obstacles on disk:
 * a directory at the target, or a plain file where a parent directory should be. Each successful
 * write is also announced through OnWritten, which subscribers join and leave by an owner pointer.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempDirectory.h"

namespace Kestrel::Engine {
namespace {

using Testing::TempDirectory;

TEST(AtomicFileTest, CreatesMissingDirectoriesAndReplacesTheWholeContent) {
    TempDirectory dir;
    const auto file = dir / "a" / "b" / "save.json";
    // The first text is longer than the second, so a write over it without truncation would leave
    // a tail.
    ASSERT_TRUE(AtomicFile::Write(file, "first, rather long content"));
    ASSERT_TRUE(AtomicFile::Write(file, "second"));
    EXPECT_EQ(TempDirectory::Read(file), "second");
}

TEST(AtomicFileTest, LeavesNoTemporaryFileBehind) {
    TempDirectory dir;
    ASSERT_TRUE(AtomicFile::Write(dir / "save.json", "content"));
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(dir.Path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"save.json"});
}

TEST(AtomicFileTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    TempDirectory dir;
    const auto file = dir / "save.json";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    // A directory in the way of the rename target cannot be replaced by a file.
    const auto blocked = dir / "directory";
    // The inner directory keeps the target from being empty, so it cannot be removed like an empty
    // one.
    std::filesystem::create_directories(blocked / "inside");
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(blocked, "new", &error));
    EXPECT_NE(error.find(blocked.string()), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    // The failed write has to remove its own temporary file, recognised by this part of its name.
    for (auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_EQ(TempDirectory::Read(file), "old");

    std::string parentError;
    // This write fails earlier, while its parent directory is made, so the message names the
    // parent and not the child.
    TempDirectory::Write(dir / "plain", "x");
    EXPECT_FALSE(AtomicFile::Write(dir / "plain" / "child.json", "new", &parentError));
    EXPECT_NE(parentError.find("cannot create " + (dir / "plain").string()), std::string::npos) << parentError;
}

// The browser build copies its data directory to persistent storage on this
// signal, so a write it misses would be lost at the next reload.
TEST(AtomicFileTest, TellsEverySuccessfulWriteOnceAndNoFailedOne) {
    TempDirectory dir;
    std::vector<std::filesystem::path> told;
    // Only the address matters: it identifies the subscription when it is ended.
    int owner = 0;
    AtomicFile::OnWritten().Subscribe(&owner, [&](const std::filesystem::path& file) { told.push_back(file); });
    const auto file = dir / "saves" / "save.json";
    ASSERT_TRUE(AtomicFile::Write(file, "first"));
    ASSERT_TRUE(AtomicFile::Write(file, "second"));
    std::filesystem::create_directories(dir / "directory" / "inside");
    EXPECT_FALSE(AtomicFile::Write(dir / "directory", "refused"));
    // The signal outlives this test and the callback refers to a local vector, so it must be
    // detached before the vector goes.
    AtomicFile::OnWritten().UnsubscribeAll(&owner);
    ASSERT_TRUE(AtomicFile::Write(file, "after unsubscribing"));
    EXPECT_EQ(told, (std::vector<std::filesystem::path>{file, file}));
}

}  // namespace
}  // namespace Kestrel::Engine
