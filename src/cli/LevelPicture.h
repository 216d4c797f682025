#pragma once

// A level file's starting board as a picture: the terminal's own drawing as
// text, or a PNG for reviews and documents.

#include <string>

#include "engine/platform/PngImage.h"
#include "game/app/BoardPicture.h"
#include "game/board/LevelFile.h"

namespace Kestrel::Cli {

class LevelPicture {
public:
    static constexpr int kCellPixels = 32;
    static constexpr int kMarginPixels = 16;

    static BoardPicture Of(const LevelFile& level);
    // The board as the terminal front-end draws it, one line per screen row.
    static std::string Text(const LevelFile& level);
    static Engine::PngImage Png(const LevelFile& level);
};

}  // namespace Kestrel::Cli
