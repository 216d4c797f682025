#include "Simulation.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "game/board/MapBuilder.h"
#include "game/movement/MovableTile.h"

namespace Kestrel::Cli {

namespace {

std::string Letter(MoveDirection swipe) { return std::string(1, Engine::EnumName(swipe)[0]); }

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

// Steps until the swipe's turn is over; answers why it is not otherwise.
std::string Simulation::PlayTurn(LevelSession& session, std::size_t index, MoveDirection swipe) {
    const std::string name = "turn " + std::to_string(index + 1) + " (" + Letter(swipe) + ")";
    const int begunBefore = session.TurnsTaken();
    const int endedBefore = session.TurnsEnded();
    const double start = session.Now();
    session.Swipe(swipe);
    for (int frame = 0; session.TurnsEnded() == endedBefore || !session.IsTouchOver(); ++frame) {
        session.Step(kFrameSeconds);
        if (session.TurnsTaken() == begunBefore && frame >= kDragFrames) return name + ": the swipe started no turn";
        if (session.Now() - start > kTimeLimitSeconds)
            return name + " has not ended after 10 minutes of game time; still travelling: " +
                   Joined(session.StillTravelling());
    }
    Engine::Log::Info("Turn {0} ({1}) is over after {2} s of game time", index + 1, Letter(swipe),
                      session.Now() - start);
    return {};
}

// Lets a complete level play out its end (the exit drives, the end-of-level
// wait); answers why it cannot.
std::string Simulation::WaitForTheEnd(LevelSession& session) {
    if (!session.IsLevelComplete()) return {};
    const double until = *session.EndWaitOverAt();
    if (until - *session.CompletedAt() > kTimeLimitSeconds) {
        char wait[32];
        std::snprintf(wait, sizeof wait, "%g", until - *session.CompletedAt());
        return std::string("the level is complete, but its end-of-level wait of ") + wait +
               " s does not end within 10 minutes of game time";
    }
    while (session.Now() < until) session.Step(kFrameSeconds);
    session.Step(kFrameSeconds);  // the frame in which the waiting routine resumes
    return {};
}

SimulationReport Simulation::Report(const LevelSession& session) {
    const LevelFile& level = session.Level();
    const LevelScene& scene = session.SceneParts();
    SimulationReport report;
    report.level = level.name;
    report.turns = session.TurnsEnded();
    report.complete = session.IsLevelComplete();
    const auto& onBoard = scene.mapBuilder->MovableObjects();
    for (std::size_t i = 0; i < scene.vehicles.size(); ++i) {
        const auto& vehicle = scene.vehicles[i];
        const bool isOnBoard = std::any_of(onBoard.begin(), onBoard.end(),
                                           [&](const TilePositionPair& pair) { return pair.Tile == vehicle; });
        report.vehicles.push_back({level.vehicles[i].id, level.vehicles[i].color,
                                   vehicle ? vehicle->Position() : level.vehicles[i].cell, isOnBoard});
    }
    return report;
}

// Plays the swipes until the level is complete; answers why it could not be
// played to its end, or an empty string.
std::string Simulation::Play(LevelSession& session, const std::vector<MoveDirection>& swipes) {
    session.Step(kFrameSeconds);  // creation and first-frame hooks: the board is built, swipes are read
    for (std::size_t i = 0; i < swipes.size() && !session.IsLevelComplete(); ++i)
        if (std::string failure = PlayTurn(session, i, swipes[i]); !failure.empty()) return failure;
    return WaitForTheEnd(session);
}

}  // namespace Kestrel::Cli
