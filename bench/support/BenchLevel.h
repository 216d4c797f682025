#pragma once

// A level scene built from a level file for the benchmarks, played with real
// touch drags on a 60 Hz clock, as a player's phone would play it.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/assets/BoolEvent.h"
#include "game/app/LevelScene.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/board/LevelFile.h"
#include "game/board/LevelFileReader.h"
#include "game/board/MapBuilder.h"
#include "game/exits/EndGameHandler.h"

namespace Kestrel::Bench {

inline std::filesystem::path ContentDir() { return KESTREL_CONTENT_DIR; }

inline std::vector<std::filesystem::path> ShippedLevels() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "levels"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// rows x columns of ground, a red vehicle in the bottom-left corner and a
// red exit on the right of row 0: a board that waits for a swipe.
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
    static constexpr float kDragPixels = 600;

    explicit BenchLevel(const LevelFile& level)
        : _builder(std::make_unique<LevelSceneBuilder>(_loop, ContentDir().string(),
                                                       LevelSceneBuilder::AfterTheLevel::Nothing)) {
        _loop.SetFixedStep(1.0f / 60.0f);
        _loop.Screen().SetSize(1440, 2560);
        failure = _builder->Load(level, scene);
        if (!failure.empty()) return;
        scene.endGame->onEndGame.Subscribe(this, [this] { complete = true; });
        _loop.StepFixed();  // creation and first-frame hooks: swipes are read from here on
    }
    ~BenchLevel() {
        if (EndGameHandler* endGame = scene.endGame.Get()) endGame->onEndGame.UnsubscribeAll(this);
    }

    Engine::FrameLoop& Loop() { return _loop; }
    bool IsInputOpen() const { return scene.input.Get() && scene.input->IsActive(); }
    // A drag from the centre of the screen, read over the next frames.
    void Swipe(MoveDirection direction) {
        const Engine::Vec2 centre{720, 1280};
        Engine::Vec2 end = centre;
        switch (direction) {
            case MoveDirection::Up: end.y += kDragPixels; break;
            case MoveDirection::Down: end.y -= kDragPixels; break;
            case MoveDirection::Left: end.x -= kDragPixels; break;
            case MoveDirection::Right: end.x += kDragPixels; break;
            case MoveDirection::None: break;
        }
        _loop.Input().Press(centre);
        _loop.Input().MoveTo(end);
        _loop.Input().Release(end);
    }
    bool IsTouchOver() { return !_loop.Input().HasQueuedInput() && _loop.Input().TouchCount() == 0; }

    std::string failure;
    LevelScene scene;
    bool complete = false;

private:
    Engine::FrameLoop _loop;
    std::unique_ptr<LevelSceneBuilder> _builder;  // after the loop it builds in
};

}  // namespace Kestrel::Bench
