/*
 * Runs `kestrel sequence` as a separate process and compares its exit status and both output
 * streams with exact text. RunKestrel() sends the streams to temporary files, reads them back and
 * removes them, so the tests share nothing but the names of those files. The tests cover the
 * printed order, the defaults and the refusals.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arguments reach the shell unquoted and are split at spaces. The capture names depend on the
// process id alone, so calls within one process must follow one another, not overlap.
Result RunKestrel(const std::string& arguments) {
    const auto base = std::filesystem::temp_directory_path() / ("kestrel-sequence-" + std::to_string(::getpid()));
    const auto out = base.string() + ".out", err = base.string() + ".err";
    const std::string command = std::string("'") + KESTREL_BINARY + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

TEST(SequenceCommandTest, PrintsTheSequenceOnOneLine) {
    Result result = RunKestrel("sequence --seed 123 --cycles 3 --levels 5");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Three cycles of five levels give 15 numbers. Each group of five holds 0 to 4 once: 0 1 2 3
    // 4, then 4 2 3 1 0, then 1 0 2 3 4.
    EXPECT_EQ(result.out, "0 1 2 3 4 4 2 3 1 0 1 0 2 3 4\n");
    EXPECT_EQ(result.err, "");
}

TEST(SequenceCommandTest, OptionsInAnyOrderAndTheGamesDefaults) {
    EXPECT_EQ(RunKestrel("sequence --levels 5 --cycles 3 --seed 123").out, "0 1 2 3 4 4 2 3 1 0 1 0 2 3 4\n");
    // Seed 123 and 20 cycles, as the game plays.
    EXPECT_EQ(RunKestrel("sequence --levels 5").out, RunKestrel("sequence --levels 5 --seed 123 --cycles 20").out);
    // With one level there is nothing to reorder, so four cycles print 0 four times.
    EXPECT_EQ(RunKestrel("sequence --levels 1 --cycles 4").out, "0 0 0 0\n");
}

TEST(SequenceCommandTest, TheProgramsNoAnalyticsOptionIsNotTheCommandsConcern) {
    Result result = RunKestrel("sequence --no-analytics --levels 2 --cycles 1");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "0 1\n");
}

TEST(SequenceCommandTest, BadArgumentsAreRefusedWithTheReason) {
    struct Case {
        const char* arguments;
        const char* reason;
    };
    // The refusals cover a missing, malformed, too small, unknown or repeated option. The limit
    // applies to the product: 100000 levels times 1000 cycles is 100000000, ten times the maximum,
    // though either number is below it.
    for (Case c : {Case{"", "--levels is required"},
                   Case{"--levels", "--levels needs a number"},
                   Case{"--levels five", "--levels needs a whole number, not 'five'"},
                   Case{"--levels 5x", "--levels needs a whole number, not '5x'"},
                   Case{"--levels 0", "--levels must be at least 1, not 0"},
                   Case{"--levels 5 --cycles -1", "--cycles must be at least 1, not -1"},
                   Case{"--levels 100000 --cycles 1000", "--cycles times --levels must not exceed 10000000"},
                   Case{"--levels 5 --shuffle", "unknown option '--shuffle'"},
                   Case{"--levels 2 --levels 3", "--levels is given twice; give it once"},
                   Case{"--levels 2 --seed 1 --seed 2", "--seed is given twice; give it once"}}) {
        Result result = RunKestrel(std::string("sequence ") + c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        // Nothing may reach standard output on a refusal, so a reader of the sequence never gets
        // part of one.
        EXPECT_EQ(result.out, "") << c.arguments;
        EXPECT_EQ(result.err, std::string("kestrel sequence: ") + c.reason +
                                  "\nUsage: kestrel sequence --levels N [--seed S] [--cycles C]\n")
            << c.arguments;
    }
}

}  // namespace
