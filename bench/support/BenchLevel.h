#pragma once

// A level played through the game's level session for the benchmarks, on a
// 60 Hz clock, as a player's phone would play it.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/BoolEvent.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "game/app/LevelSession.h"
#include "game/board/LevelFile.h"
#include "game/board/LevelFileReader.h"
#include "game/board/MapBuilder.h"

namespace Kestrel::Bench {

inline std::filesystem::path ContentDir() { return KESTREL_CONTENT_DIR; }

inline std::vector<std::filesystem::path> ShippedLevels() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "levels"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// side x side cells of ground, a red vehicle in two corners and a red exit
// on the right of row 0: a board that waits for a swipe.
inline LevelFile SquareBoard(int side) {
    LevelFile level;
    level.name = "Square " + std::to_string(side);
    level.rows = side;
    level.columns = side;
    level.exits.push_back({{0, side - 1}, ColorType::Red, MoveDirection::Right, 3});
    level.vehicles.push_back({"red1", {0, 0}, ColorType::Red, MoveDirection::Right});
    level.vehicles.push_back({"red2", {side - 1, side - 1}, ColorType::Red, MoveDirection::Up});
    return level;
}

class BenchLevel {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit BenchLevel(LevelFile level) : _session(ContentDir().string()) {
        failure = _session.Load(std::move(level));
        if (failure.empty()) Frame();  // creation and first-frame hooks: swipes are read from here on
    }

    void Frame() { _session.Step(kFrame); }
    Engine::FrameLoop& Loop() { return _session.ActiveScene().Loop(); }
    const LevelScene& Scene() const { return _session.SceneParts(); }
    bool IsComplete() const { return _session.IsLevelComplete(); }
    // Ready for the next swipe: the turn is over and the finger is up.
    bool IsReady() {
        const auto& input = _session.SceneParts().input;
        return input.Get() && input->IsActive() && _session.IsTouchOver();
    }
    void Swipe(MoveDirection direction) { _session.Swipe(direction); }

    std::string failure;

private:
    LevelSession _session;
};

}  // namespace Kestrel::Bench
