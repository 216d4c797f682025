/*
 * Plays the game off-screen on a fixed time step and saves its last state as a picture. Frames are
 * stepped without drawing until one drawing is captured, encoded and handed to the file writer. A
 * failure goes to stderr and ends the run with status 1, before the output file is opened unless
 * the writing itself fails.
 */
#include "frontends/desktop/ScreenshotRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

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
        float waited = 0;
        // Stepping comes before the question, so each swipe gets at least one frame. A turn that
        // reaches the limit is no failure: the next swipe follows.
        do {
            game.Step(kFrameSeconds);
            waited += kFrameSeconds;
        } while (!game.IsSettled() && waited < kLongestTurnSeconds);
        if (!game.Failure().empty()) break;
    }
    // The half frame rounds to the nearest whole frame despite float drift: 0.1 seconds gives 6
    // steps, 0 gives none.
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
    if (std::string why = WriteFile(options.outputPath, png); !why.empty()) {
        std::fprintf(stderr, "kestrel play: cannot write the screenshot to %s: %s\n", options.outputPath.c_str(),
                     why.c_str());
        return 1;
    }
    return 0;
}

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string ScreenshotRun::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Without blocking: a FIFO nothing reads would otherwise hold the run for ever.
    Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644)};
    if (file.fd < 0) {
        // A non-blocking open for writing gives ENXIO when a FIFO has no reader.
        if (errno == ENXIO) return "it is a FIFO that nothing reads";
        return std::generic_category().message(errno);
    }
    // Something reads it: wait for the reader as any writer would.
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    // A write may take only part of the bytes, so each pass goes on from what was accepted.
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = ::write(file.fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::generic_category().message(errno);
        written += static_cast<std::size_t>(count);
    }
    // Closed by hand because a late write error may show only here; the -1 keeps the destructor
    // from closing it again.
    if (::close(std::exchange(file.fd, -1)) != 0) return std::generic_category().message(errno);
    return "";
}

}  // namespace Kestrel::Frontends
