#include "engine/platform/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/TempDirectory.h"

namespace Kestrel::Engine {
namespace {

namespace fs = std::filesystem;
using Testing::TempDirectory;

// A file that says it is `bytes` long without using the disk.
void Sparse(const fs::path& file, std::uintmax_t bytes) {
    TempDirectory::Write(file, "{");
    fs::resize_file(file, bytes);
}

struct Case {
    const char* title;
    fs::path path;
    std::size_t bound;
    RegularFile::Outcome outcome;
    std::string reason;  // the start of it
};

TEST(RegularFileTest, ReadsARegularFileWholeAndRefusesAnythingElseUnread) {
    TempDirectory dir;
    TempDirectory::Write(dir / "plain", "text");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    Sparse(dir / "huge", 2ull << 30);
    TempDirectory::Write(dir / "exact", std::string(100, 'x'));

    const RegularFile::Result plain = RegularFile::Read(dir / "plain", 100);
    EXPECT_EQ(plain.outcome, RegularFile::Outcome::Read);
    EXPECT_EQ(plain.text, "text");
    EXPECT_TRUE(RegularFile::Read(dir / "exact", 100).IsRead()) << "the bound itself is allowed";

    const Case cases[] = {
        {"missing", dir / "none", 100, RegularFile::Outcome::Missing, "cannot be opened: No such file"},
        {"below a plain file", dir / "plain" / "below", 100, RegularFile::Outcome::Missing,
         "cannot be opened: Not a directory"},
        // Opened without blocking: a FIFO with no writer never waits.
        {"a FIFO", dir / "fifo", 100, RegularFile::Outcome::Refused, "not a regular file (a FIFO)"},
        {"a directory", dir / "folder", 100, RegularFile::Outcome::Refused, "not a regular file (a directory)"},
        {"an endless device", "/dev/zero", 100, RegularFile::Outcome::Refused,
         "not a regular file (a character device)"},
        // Refused by its size before a byte is read (reading it would take 2 GB).
        {"a 2 GB file", dir / "huge", 100, RegularFile::Outcome::Refused,
         "too large (2147483648 bytes); at most 100 bytes"},
        {"one byte past the bound", dir / "exact", 99, RegularFile::Outcome::Refused,
         "too large (100 bytes); at most 99 bytes"},
        // /proc files say they are empty: the bound holds while reading.
        {"a file that reports no size", "/proc/self/maps", 100, RegularFile::Outcome::Refused, "too large ("},
    };
    for (const Case& expected : cases) {
        const RegularFile::Result result = RegularFile::Read(expected.path, expected.bound);
        EXPECT_EQ(result.outcome, expected.outcome) << expected.title;
        EXPECT_EQ(result.reason.rfind(expected.reason, 0), 0u) << expected.title << ": " << result.reason;
        EXPECT_TRUE(result.text.empty()) << expected.title;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo")) << "what is refused is left as it is";
    EXPECT_EQ(fs::file_size(dir / "huge"), 2ull << 30);
}

}  // namespace
}  // namespace Kestrel::Engine
