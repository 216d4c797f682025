#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SimulationReport.h"
#include "engine/runtime/FrameLoop.h"
#include "game/app/LevelScene.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/board/LevelFile.h"
#include "game/board/MoveDirection.h"

namespace Kestrel::Cli {

// Plays a level file headless through the game's own components: the level
// scene is expanded from the file, the frame loop runs on a fixed 60 Hz clock
// and every swipe is a real touch drag read by the swipe detector.
class LevelSimulation {
public:
    struct Outcome {
        SimulationReport report;
        std::string failure;  // set when the level could not be played to the end
    };

    // A turn still running after this much game time never ends.
    static constexpr double TurnTimeLimit = 600;
    static constexpr float DragPixels = 600;

    explicit LevelSimulation(LevelFile level);
    ~LevelSimulation();

    Outcome Play(const std::vector<MoveDirection>& swipes);
    // For listeners that watch the run (the feedback record).
    Engine::FrameLoop& Loop() { return _loop; }

private:
    void Listen();
    void Drag(MoveDirection swipe);
    bool IsTouchOver();
    // Steps until the swipe's turn is over; answers why it is not otherwise.
    std::string PlayTurn(std::size_t index, MoveDirection swipe);
    void WaitForTheEndOfTheLevel();
    std::string StillTravelling() const;
    SimulationReport Report() const;

    LevelFile _level;
    Engine::FrameLoop _loop;
    LevelSceneBuilder _builder{_loop, KESTREL_CONTENT_DIR, LevelSceneBuilder::AfterTheLevel::Nothing};  // made after the loop it uses
    LevelScene _scene;
    int _turns = 0;
    bool _turnStarted = false;
    bool _complete = false;
    double _completedAt = 0;
    std::vector<bool> _travelling;  // per vehicle of the file
};

}  // namespace Kestrel::Cli
