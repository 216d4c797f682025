/*
 * Checks the log's text formatting and two ways of receiving entries, a scoped capture and a sink
 * function. Formatting is compared as a table of texts; the other tests send entries through the
 * static log functions and look at what arrives. No log object is passed around, so a receiver has
 * to be detached when its test is done.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"

namespace Kestrel::Engine {
namespace {

struct FormatCase {
    std::string expected;
    std::string actual;
};

TEST(LogTest, PlaceholdersAreFilledByPosition) {
    // A doubled brace gives a literal one, and a placeholder without a matching argument stays as
    // written. Inserted text is not scanned again: the argument "{0}" comes out unchanged.
    const FormatCase cases[] = {
        {"Vehicle Car (3, 4) hit Fence", Log::Format("Vehicle {0} {1} hit {2}", "Car", Vec2i{3, 4}, std::string("Fence"))},
        {"b a b", Log::Format("{1} {0} {1}", "a", "b")},
        {"7 0.5 True False", Log::Format("{0} {1} {2} {3}", 7, 0.5f, true, false)},
        {"at (1, 2.5, -3)", Log::Format("at {0}", Vec3{1, 2.5f, -3})},
        {"{0} stays {0}", Log::Format("{0} stays {{0}}", "{0}")},
        {"missing {1}", Log::Format("missing {1}", "only one")},
        {"not {a} {} { placeholders", Log::Format("not {a} {} { placeholders")},
        {"huge {99999999999999999999999}", Log::Format("huge {99999999999999999999999}", 1)},
        {"unclosed {0", Log::Format("unclosed {0", 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(LogTest, ACaptureSeesEveryLevelInOrderOnlyWhileItLives) {
    std::vector<LogEntry> outer;
    {
        LogCapture capture;
        Log::Info("one {0}", 1);
        Log::Warning("two");
        Log::Error("three {0}", "!");
        EXPECT_EQ(capture.Messages(LogLevel::Info), std::vector<std::string>{"one 1"});
        EXPECT_EQ(capture.Messages(LogLevel::Warning), std::vector<std::string>{"two"});
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "three !"));
        EXPECT_FALSE(capture.Contains(LogLevel::Info, "three !"));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        ASSERT_EQ(capture.Entries().size(), 3u);
        EXPECT_EQ(capture.Entries()[1].level, LogLevel::Warning);
        capture.Clear();
        EXPECT_TRUE(capture.Entries().empty());
    }
    LogCapture later;
    EXPECT_TRUE(later.Entries().empty()) << "a capture starts empty";
    EXPECT_STREQ(LogLevelName(LogLevel::Warning), "warning");
}

TEST(LogTest, ASinkMayDetachItselfWhileBeingCalled) {
    int calls = 0;
    int id = 0;
    id = Log::AddSink([&](const LogEntry&) {
        ++calls;
        // The id is captured by reference because it gets its value when AddSink returns, after
        // the lambda is made but before the first entry is sent.
        Log::RemoveSink(id);
    });
    Log::Info("first");
    Log::Info("second");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Kestrel::Engine
