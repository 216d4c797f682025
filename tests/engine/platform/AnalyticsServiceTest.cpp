/*
 * Checks that analytics events wait in memory until SendBuffer appends them to a file, one JSON
 * line each, and that a failed send loses none of them. The fixture gives each test its own
 * directory and a clock that moves only when the test changes now. Tests report events, send them,
 * then compare the buffer, the file and the captured log. Failures are made with real obstacles on
 * disk, which are removed afterwards to show that the waiting events still get written. The last
 * two tests need no directory and do without the fixture.
 */
#include "engine/platform/AnalyticsService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Kestrel::Engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Gives an empty list when the file cannot be opened, so a caller sees zero lines and no error.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // files.
        directory = fs::temp_directory_path() /
                    ("kestrel-analytics-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers of an earlier run that had the same id. The directory is not created
        // here, which lets a test check that the service did not create it either.
        fs::remove_all(directory);
        service.SetDataDirectory(directory);
        // The lambda reads now at each call, so changing the member moves the service's time.
        service.SetClock([this] { return now; });
    }
    void TearDown() override { fs::remove_all(directory); }

    fs::path directory;
    AnalyticsService service;
    // sys_days counts in UTC, which matches the Z at the end of the written times. The 123
    // milliseconds check that fractions are kept.
    system_clock::time_point now = sys_days{2026y / 12 / 23} + 10h + 15min + 30s + 123ms;
};

TEST_F(AnalyticsServiceTest, EventsAreWrittenOnlyWhenSentOneLineEachInOrder) {
    service.ReportEvent("first", AnalyticsParameters().Add("n", 1).Add("label", "a b").Add("flag", true));
    now += 2s;
    service.ReportEvent("second", AnalyticsParameters());
    EXPECT_FALSE(fs::exists(service.EventsFile()));
    EXPECT_EQ(service.Buffered().size(), 2u);

    EXPECT_TRUE(service.SendBuffer());
    EXPECT_EQ(service.EventsFile(), directory / "analytics" / "events.jsonl");
    // The first line keeps second 30 although the clock stood at 32 when it was sent: the time is
    // that of the report, not of the send.
    EXPECT_EQ(ReadLines(service.EventsFile()),
              (std::vector<std::string>{
                  R"({"name":"first","parameters":{"n":1,"label":"a b","flag":true},"time":"2026-12-23T10:15:30.123Z"})",
                  R"({"name":"second","parameters":{},"time":"2026-12-23T10:15:32.123Z"})"}));
    EXPECT_TRUE(service.Buffered().empty());
}

TEST_F(AnalyticsServiceTest, LaterSendsAppendAndAnEmptySendWritesNothing) {
    service.ReportEvent("one", AnalyticsParameters());
    service.SendBuffer();
    // Nothing is buffered at this point. The send still succeeds, and the count of two lines below
    // shows it added no blank line.
    EXPECT_TRUE(service.SendBuffer());
    service.ReportEvent("two", AnalyticsParameters());
    service.SendBuffer();
    auto lines = ReadLines(service.EventsFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("name":"one")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("name":"two")"), std::string::npos);
}

TEST_F(AnalyticsServiceTest, SwitchedOffKeepsAndWritesNothing) {
    service.ReportEvent("before", AnalyticsParameters());
    service.SetEnabled(false);
    // Switching off also drops what was reported before.
    EXPECT_TRUE(service.Buffered().empty());
    service.ReportEvent("while off", AnalyticsParameters());
    EXPECT_TRUE(service.SendBuffer());
    EXPECT_TRUE(service.Buffered().empty());
    EXPECT_FALSE(fs::exists(directory));
}

TEST_F(AnalyticsServiceTest, FailedWriteIsLoggedAndTheEventsWaitForTheNextSend) {
    // A file where the analytics folder should be makes the write fail.
    fs::create_directories(directory);
    // The temporary stream closes the file at the end of the statement, so the text is on disk
    // before the send.
    std::ofstream(directory / "analytics") << "in the way";
    service.ReportEvent("kept", AnalyticsParameters());
    {
        LogCapture log;
        EXPECT_FALSE(service.SendBuffer());
        auto errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string prefix = "Analytics events could not be written to " + service.EventsFile().string() + ": ";
        EXPECT_EQ(errors[0].substr(0, prefix.size()), prefix);
        // The wording of the reason depends on the system, so only its presence is checked.
        EXPECT_GT(errors[0].size(), prefix.size());  // the reason follows
    }
    EXPECT_EQ(service.Buffered().size(), 1u);

    // With the obstacle gone the same service can create its folder, and the event goes out
    // without being reported again.
    fs::remove(directory / "analytics");
    EXPECT_TRUE(service.SendBuffer());
    EXPECT_EQ(ReadLines(service.EventsFile()).size(), 1u);
}

// The events file is opened without blocking, only as a regular file below
// the bound: a FIFO in its place used to hang the game at the first send.
TEST_F(AnalyticsServiceTest, AnEventsFileThatIsNoRegularFileOrTooLargeIsLeftAloneAndTheEventsWait) {
    // No send has succeeded yet, so the folder that holds the obstacles has to be made by hand.
    fs::create_directories(service.EventsFile().parent_path());
    const fs::path file = service.EventsFile();
    struct Case {
        const char* title;
        // A plain function pointer, so the lambdas below cannot capture and get the path as an
        // argument.
        void (*make)(const fs::path&);
        std::string reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }, "not a regular file"},
        {"a file at the bound",
         [](const fs::path& at) {
             std::ofstream(at) << "{}\n";
             // Sets the length to exactly the bound, so even one more short line would pass it.
             fs::resize_file(at, AnalyticsService::kMaxFileBytes);
         },
         "it would grow past " + std::to_string(AnalyticsService::kMaxFileBytes) + " bytes"},
    };
    for (const Case& c : cases) {
        fs::remove_all(file);
        c.make(file);
        const auto kind = fs::status(file).type();
        // A size is only meaningful for a regular file; asking for the size of a FIFO may throw.
        const auto size = kind == fs::file_type::regular ? fs::file_size(file) : 0;
        // The event of the first case is still waiting when the second case adds its own, which
        // makes the two lines expected at the end.
        service.ReportEvent("kept", AnalyticsParameters());
        // Created anew in each round, so the count of one error covers this case alone.
        LogCapture log;
        EXPECT_FALSE(service.SendBuffer()) << c.title;
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.title;
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << c.title << ": " << errors[0];
        EXPECT_EQ(fs::status(file).type(), kind) << c.title;
        // An unchanged size shows that no part of a line was written before the refusal.
        if (kind == fs::file_type::regular) EXPECT_EQ(fs::file_size(file), size) << c.title;
        EXPECT_FALSE(service.Buffered().empty()) << c.title;
    }
    fs::remove_all(file);
    EXPECT_TRUE(service.SendBuffer());
    EXPECT_EQ(ReadLines(file).size(), 2u) << "both waiting events are written once the file is a file";
}

TEST(AnalyticsServiceWithoutDirectoryTest, SendIsRefusedWithAnErrorAndTheEventsStay) {
    // Has no data directory, unlike the service in the fixture.
    AnalyticsService service;
    service.ReportEvent("kept", AnalyticsParameters());
    LogCapture log;
    EXPECT_FALSE(service.SendBuffer());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Analytics events were not sent: no data directory is set; 1 events stay buffered"});
    EXPECT_EQ(service.Buffered().size(), 1u);
}

TEST(AnalyticsParametersTest, KeepInsertionOrderAndReplaceANameInPlace) {
    AnalyticsParameters parameters;
    // The second "z" replaces both value and type, from the number 1 to false, but keeps its place
    // at index 0. That leaves two entries, not three.
    parameters.Add("z", 1).Add("a", "text").Add("z", false);
    ASSERT_EQ(parameters.Entries().size(), 2u);
    EXPECT_EQ(parameters.Entries()[0].first, "z");
    EXPECT_EQ(parameters.Entries()[0].second, AnalyticsValue(false));
    EXPECT_EQ(parameters.Entries()[1].first, "a");
    ASSERT_NE(parameters.Find("a"), nullptr);
    // A literal passed to Add must come back as a string value.
    EXPECT_EQ(*parameters.Find("a"), AnalyticsValue(std::string("text")));
    EXPECT_EQ(parameters.Find("missing"), nullptr);
}

}  // namespace
}  // namespace Kestrel::Engine
