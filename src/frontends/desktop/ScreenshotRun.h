#pragma once

// `kestrel play --ui sdl --screenshot OUT.png`: the desktop game drawn
// off-screen (no display needed), the swipes played one turn after another
// on a 60 Hz clock, then more seconds of game time, and the frame written
// as a PNG file.

#include <cstdint>
#include <string>
#include <vector>

#include "game/board/MoveDirection.h"

namespace Kestrel::Frontends {

class DesktopGame;

struct ScreenshotOptions {
    std::string outputPath;
    std::vector<MoveDirection> swipes;
    float afterSeconds = 0;
    int width = 540;
    int height = 960;
};

class ScreenshotRun {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    // A turn that has not ended after this much game time is given up on.
    static constexpr float kLongestTurnSeconds = 60;
    // The longest wait --after may ask for, in seconds of game time.
    static constexpr float kLongestAfterSeconds = 600;

    // Opens the game off-screen and takes the picture. Answers the
    // program's exit status; says what went wrong on stderr.
    static int Run(DesktopGame& game, const ScreenshotOptions& options);

    // Writes the picture; answers why it could not (the system's reason), or
    // an empty string. A FIFO that nothing reads is refused at once.
    static std::string WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace Kestrel::Frontends
