// kestrel sim --feedback: the record of what was heard, felt and seen.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "KestrelProcess.h"
#include "support/TempDirectory.h"

namespace Kestrel {
namespace {

using Testing::KestrelProcess;
using Testing::SourcePath;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The whole record of "Fences and a train" solved (at the level's own quick tuning): the ambient loop, each
// turn's smoke and start sound, the shake, haptic, hit sound and particles
// of the two bumps, a truck sound per vehicle and the end of the level.
TEST(FeedbackRecordTest, TheRecordOfASolvedLevelIsPinned) {
    Testing::TempDirectory folder;
    const std::string record = (folder.Path() / "feedback.jsonl").string();
    const std::string level = SourcePath("content/levels/18-fences-and-a-train.json");
    auto plain = KestrelProcess::Run("sim " + level + " --swipes URDLURU");
    auto recorded = KestrelProcess::Run("sim " + level + " --swipes URDLURU --feedback " + record);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    EXPECT_EQ(recorded.out, plain.out) << "the report on stdout stays the same";
    EXPECT_EQ(ReadFile(record), ReadFile(std::string(KESTREL_SOURCE_DIR) + "/tests/cli/records/18-fences-and-a-train.feedback.jsonl"));
}

TEST(FeedbackRecordTest, AnUnwritableRecordIsRefusedBeforePlaying) {
    auto result = KestrelProcess::Run("sim " + SourcePath("content/levels/01-first-drive.json") +
                                      " --swipes UR --feedback /nonexistent-folder/record.jsonl");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("cannot write the feedback record /nonexistent-folder/record.jsonl"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace Kestrel
