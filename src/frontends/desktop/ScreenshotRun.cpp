/*
 * Runs the game on a fixed step instead of a real clock, so the frames played depend on the
 * options and not on the machine's speed. Each failure ends the run with status 1 and a line on
 * stderr; a failure during play leaves the loops first and is reported once after them. The
 * picture is drawn a single time, just before it is captured.
 */
#include "frontends/desktop/ScreenshotRun.h"

#include <cstdio>
#include <fstream>

#include "frontends/desktop/DesktopGame.h"

namespace Kestrel::Frontends {

int ScreenshotRun::Run(DesktopGame& game, const ScreenshotOptions& options) {
    GlWindow::Options window;
    window.width = options.width;
    window.height = options.height;
    window.offscreen = true;
    if (std::string error = game.Open(window); !error.empty()) {
        std::fprintf(stderr, "kestrel play: %s\n", error.c_str());
        return 1;
    }
    // The first frames: the game starts up and shows its scene, or the level begins.
    game.Step(kFrameSeconds);
    game.Step(kFrameSeconds);
    for (MoveDirection swipe : options.swipes) {
        game.Swipe(swipe);
        // Steps before asking, so each swipe gets at least one frame. A turn that reaches the
        // limit is no failure: the next swipe follows.
        float waited = 0;
        do {
            game.Step(kFrameSeconds);
            waited += kFrameSeconds;
        } while (!game.IsSettled() && waited < kLongestTurnSeconds);
        if (!game.Failure().empty()) break;
    }
    // The half frame absorbs rounding in the sum: 0.05 seconds gives three steps, 0 gives none.
    for (float waited = 0; waited + kFrameSeconds / 2 < options.afterSeconds && game.Failure().empty();
         waited += kFrameSeconds)
        game.Step(kFrameSeconds);
    if (!game.Failure().empty()) {
        std::fprintf(stderr, "kestrel play: %s\n", game.Failure().c_str());
        return 1;
    }
    game.Draw();
    std::string error;
    const std::vector<std::uint8_t> png = game.Capture().EncodePng(&error);
    if (png.empty()) {
        std::fprintf(stderr, "kestrel play: cannot encode the screenshot: %s\n", error.c_str());
        return 1;
    }
    std::ofstream out(options.outputPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffer, so the test below also catches a late write error.
    out.close();
    if (!out) {
        std::fprintf(stderr, "kestrel play: cannot write the screenshot to %s\n", options.outputPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace Kestrel::Frontends
