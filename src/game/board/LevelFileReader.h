#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/board/LevelFile.h"
#include "game/board/LevelFileError.h"

namespace Kestrel {

// Reads a level file (content/levels/*.json) and checks it. A file with a
// fault is refused as a whole with one LevelFileError naming the file, the
// place and the reason; only the first fault found is told.
//
//   {"format": 1, "name": "Two lanes", "rows": 4, "columns": 5,
//    "rampExits": false, "holes": [[0, 4]],
//    "fences": [{"cell": [1, 2], "side": "Up"}],
//    "exits": [{"cell": [3, 4], "color": "Red", "direction": "Right", "places": 3}],
//    "vehicles": [{"id": "red1", "cell": [1, 0], "color": "Red", "facing": "Right"}],
//    "tuning": {"travelTime": 1, "awaitTime": 0.3, "waitSeconds": 0.5}}
class LevelFileReader {
public:
    // Beyond this a file is more likely a slip than a level, and the board
    // would cost a scene node per cell.
    static constexpr int MaxBoardSide = 1000;

    static LevelFile Parse(std::string_view text, const std::string& fileName);
    static LevelFile Read(const std::filesystem::path& path);
};

}  // namespace Kestrel
