// kestrel play --ui sdl --screenshot: the picture written without any
// display, and the options it refuses.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "KestrelProcess.h"
#include "engine/platform/PngImage.h"
#include "support/TempDirectory.h"

namespace Kestrel::Testing {
namespace {

// Arguments go into the command as given, so a path that may hold shell characters must bring its
// own single quotes.
std::string Play(const std::string& arguments) { return "play --no-analytics " + arguments; }

// The run failed because this machine can make no OpenGL ES context at all.
bool NoContext(const KestrelProcess& result) {
    // The match is a plain, case-sensitive search, so a message that merely quotes "--ui sdl" does
    // not count. Callers look at the exit code first, because this only reads the text of stderr.
    return result.err.find("context") != std::string::npos || result.err.find("SDL") != std::string::npos;
}

TEST(ScreenshotCommandTest, WritesThePictureOfTheLevelAfterItsSwipesWithoutADisplay) {
    TempDirectory directory;
    const std::string out = (directory.Path() / "shot.png").string();
    // No display at all: the screenshot needs none.
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    const KestrelProcess result = KestrelProcess::Run(
        Play("--ui sdl --screenshot '" + out + "' --swipes U --after 0.2 " + SourcePath("content/levels/01-first-drive.json")));
    // This check must come before the assertion below, which would turn a machine without a
    // context into a failure. A failure with other text falls through and is reported with its
    // stderr.
    if (result.exitCode != 0 && NoContext(result))
        GTEST_SKIP() << "no OpenGL ES context can be created here: " << result.err;
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::ifstream file(out, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration. Stream buffer iterators also keep bytes that look like white space.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Engine::PngImage picture;
    std::string error;
    ASSERT_TRUE(picture.LoadPng(bytes, &error)) << error;
    EXPECT_EQ(picture.Width(), 540);
    EXPECT_EQ(picture.Height(), 960);
    // Not one flat colour: a board, vehicles and a label were drawn.
    int differing = 0;
    // Every 8th pixel in both directions is compared with the top left one: 68 columns (0 to 536)
    // by 120 rows (0 to 952) give 8160 samples. More than 1000 of them, about one in eight, must
    // differ.
    const auto corner = picture.GetPixel(0, 0);
    for (int y = 0; y < picture.Height(); y += 8)
        for (int x = 0; x < picture.Width(); x += 8)
            if (picture.GetPixel(x, y) != corner) ++differing;
    EXPECT_GT(differing, 1000);
}

TEST(ScreenshotCommandTest, RefusesOptionsThatDoNotFit) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // None of these command lines names a level, yet the message expected is about the options.
    // The values -1 and 601 lie just outside the accepted range of 0 to 600, and the last case
    // shows that "--screenshot=b.png" counts as the same option as "--screenshot a.png".
    const Case cases[] = {
        {"--ui term --screenshot x.png", "--screenshot needs --ui sdl"},
        {"--swipes UD", "--swipes and --after go with --screenshot"},
        {"--ui sdl --screenshot x.png --swipes UX", "X"},
        {"--ui sdl --screenshot x.png --after -1", "--after needs a number of seconds from 0 to 600"},
        {"--ui sdl --screenshot x.png --after soon", "--after needs a number of seconds from 0 to 600"},
        {"--ui sdl --screenshot x.png --after 601", "--after needs a number of seconds from 0 to 600"},
        {"--ui web", "unknown user interface 'web'"},
        {"--screenshot", "--screenshot needs a value"},
        {"--ui sdl --ui term", "--ui is given twice; give it once"},
        {"--ui sdl --screenshot a.png --screenshot=b.png", "--screenshot is given twice; give it once"},
    };
    for (const Case& c : cases) {
        const KestrelProcess result = KestrelProcess::Run(Play(c.arguments));
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << ": " << result.err;
    }
}

// The reason is the system's; a FIFO that nothing reads is refused at once
// instead of holding the run for ever.
TEST(ScreenshotCommandTest, SaysWhyThePictureCannotBeWritten) {
    TempDirectory directory;
    const std::string fifo = (directory.Path() / "shot.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string reason;
    };
    // The first two reasons are the C library's wording for ENOENT and EISDIR. Exit code 1 marks a
    // run that failed at its work, as against 2 for refused options.
    for (const Case& c : {Case{"/nonexistent-kestrel-dir/shot.png", "No such file or directory"},
                          Case{directory.Path().string(), "Is a directory"},
                          Case{fifo, "it is a FIFO that nothing reads"}}) {
        const KestrelProcess result = KestrelProcess::Run("play --no-analytics --ui sdl --screenshot '" + c.path + "' " +
                                                          SourcePath("content/levels/01-first-drive.json"));
        // A skip returns from the whole test, so the remaining paths are not tried either.
        if (result.exitCode != 0 && NoContext(result))
            GTEST_SKIP() << "no OpenGL ES context can be created here: " << result.err;
        EXPECT_EQ(result.exitCode, 1) << c.path;
        EXPECT_NE(result.err.find("cannot write the screenshot to " + c.path + ": " + c.reason), std::string::npos)
            << result.err;
    }
}

}  // namespace
}  // namespace Kestrel::Testing
