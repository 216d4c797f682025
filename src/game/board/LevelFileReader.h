#pragma once

// Reads and checks the level files designers write (content/levels/*.json).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/DataFile.h"
#include "engine/data/Json.h"
#include "engine/data/JsonPointer.h"
#include "game/board/LevelFile.h"
#include "game/board/LevelFileError.h"

namespace Kestrel {

// Reads a level file and checks it. A file with a fault is refused as a
// whole with one LevelFileError naming the file, the place and the reason;
// only the first fault found is told.
//
//   {"format": 1, "name": "Two lanes", "rows": 4, "columns": 5,
//    "rampExits": false, "holes": [[0, 4]],
//    "fences": [{"cell": [1, 2], "side": "Up"}],
//    "exits": [{"cell": [3, 4], "color": "Red", "direction": "Right", "places": 3}],
//    "vehicles": [{"id": "red1", "cell": [1, 0], "color": "Red", "facing": "Right"}],
//    "tuning": {"travelTime": 1, "awaitTime": 0.3, "waitSeconds": 0.5}}
//
// Every count and size has a bound a playable level stays far inside, so a
// file that is accepted can be played: the game builds a scene node per
// cell, fence, vehicle and truck place. Stress boards beyond these are
// built in code (see bench/).
class LevelFileReader {
public:
    static constexpr int kMaxBoardSide = 50;                 // rows, columns
    static constexpr int kMaxPlaces = 64;                    // per truck container
    static constexpr std::size_t kMaxVehicles = 256;
    static constexpr std::size_t kMaxExits = 64;
    static constexpr std::size_t kMaxHoles = kMaxBoardSide * kMaxBoardSide;
    // Every side of every cell of the largest board.
    static constexpr std::size_t kMaxFences = 2 * kMaxBoardSide * (kMaxBoardSide + 1);
    // travelTime (per world unit), awaitTime, waitSeconds: a slide across
    // the largest board stays well inside the simulator's 10-minute turn.
    static constexpr int kMaxSeconds = 10;
    static constexpr std::size_t kMaxTextCharacters = 100;  // name and ids
    static constexpr std::size_t kMaxFileBytes = Engine::DataFile::kMaxBytes;

    static LevelFile Parse(std::string_view text, const std::string& fileName);
    // A duration of the tuning, written at at, within the bounds above (0
    // allowed when mayBeZero); throws Engine::DataError at at. Scenes that
    // carry the same tuning (the level base) are held to it too.
    static float ReadSeconds(const Engine::Json& value, const Engine::JsonPointer& at, bool mayBeZero);
    // Reads only a regular file of at most kMaxFileBytes.
    static LevelFile Read(const std::filesystem::path& path);
};

}  // namespace Kestrel
