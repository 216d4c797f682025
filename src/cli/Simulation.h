#pragma once

// How `kestrel sim` plays a level: the swipes one turn at a time on a level
// session with a 60 Hz clock, each turn and the end-of-level wait bounded by
// 10 minutes of game time, and the report of where the vehicles ended.

#include <string>
#include <vector>

#include "SimulationReport.h"
#include "game/app/LevelSession.h"
#include "game/board/MoveDirection.h"

namespace Kestrel::Cli {

class Simulation {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // A turn, or the end-of-level wait, still running after this much game time never ends.
    static constexpr double kTimeLimitSeconds = 600;
    // Frames a drag takes to be read (press, move, release) plus one to spare.
    static constexpr int kDragFrames = 4;

    // Plays the swipes on a loaded session until the level is complete, then
    // lets its end play out. Answers why the level could not be played to its
    // end, or an empty string.
    static std::string Play(LevelSession& session, const std::vector<MoveDirection>& swipes);
    static SimulationReport Report(const LevelSession& session);

private:
    static std::string PlayTurn(LevelSession& session, std::size_t index, MoveDirection swipe);
    static std::string WaitForTheEnd(LevelSession& session);
};

}  // namespace Kestrel::Cli
