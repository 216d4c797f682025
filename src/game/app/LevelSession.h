#pragma once

// One level played through the game's own components, for every driver of a
// level (the simulator, the terminal front-end): its own frame loop on a
// phone's 1440 x 2560 screen, swipes fed in as real touch drags that the
// swipe detector reads, frames of the length the driver chooses, and the
// game-time moments of its turns and of its end.
//
// A turn begins when the move handler accepts a swipe (it closes the shared
// input flag) and ends when the move handler announces its move end (the last
// vehicle has arrived and input is open again). The level is complete when
// the end-of-level handler announces the empty board, and over once the
// handler's own wait (waitSeconds) has passed after that.

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "game/app/LevelScene.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/app/RunningGame.h"
#include "game/board/LevelFile.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

class LevelSession {
public:
    // The running game's phone screen and drag, so both play alike.
    static constexpr int kScreenWidth = RunningGame::kScreenWidth;
    static constexpr int kScreenHeight = RunningGame::kScreenHeight;
    static constexpr float kDragPixels = RunningGame::kDragPixels;

    // The session reads its base scene and templates under contentRoot. What
    // it plays is loaded next, once per session: a level file today; a scene
    // by its path would be a second way in beside Load.
    explicit LevelSession(std::string contentRoot);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Expands the level file into the session's scene; nothing has run yet
    // (the first Step runs the creation and first-frame hooks). Answers why
    // it could not, or an empty string. The level ends without asking for a
    // next level: drivers choose what follows, and the player's progress is
    // never written for a level file it does not know.
    std::string Load(LevelFile level);

    const LevelFile& Level() const { return _level; }
    const LevelScene& SceneParts() const { return _scene; }
    Engine::Scene& ActiveScene() { return _loop.ActiveScene(); }
    // For listeners that watch the run through the loop's services (the
    // feedback record of the sim).
    Engine::FrameLoop& Loop() { return _loop; }

    // A drag from the centre of the screen along the swipe detector's screen
    // vector of the direction: press, move and release, read over the next
    // frames.
    void Swipe(MoveDirection direction);
    // The drags fed in have been read to their end (the finger is up).
    bool IsTouchOver();
    // One frame that lasted `seconds`.
    void Step(float seconds);

    // Game time, in seconds since the session's first frame.
    double Now() const { return _loop.Time().Time(); }

    // In the running game's words: turns taken (accepted), and those over.
    int TurnsTaken() const { return _turnsTaken; }
    int TurnsEnded() const { return _turnsEnded; }
    bool IsTurnRunning() const { return _turnsTaken > _turnsEnded; }
    // Of the latest turn; nothing before the first.
    std::optional<double> TurnBeganAt() const { return _turnBeganAt; }
    std::optional<double> TurnEndedAt() const { return _turnEndedAt; }
    // Ids (file order) of the vehicles that are still on their way this turn.
    std::vector<std::string> StillTravelling() const;

    bool IsLevelComplete() const { return _completedAt.has_value(); }
    std::optional<double> CompletedAt() const { return _completedAt; }
    // When the end-of-level wait is over; nothing while the level is not complete.
    std::optional<double> EndWaitOverAt() const;
    // Complete, and the end-of-level wait has passed.
    bool IsOver() const;

private:
    void Listen();
    void Unlisten();
    void HandleInputChanged(const std::string& eventName);
    void HandleTurnEnded(MoveDirection direction);
    void HandleLevelComplete();

    Engine::FrameLoop _loop;
    LevelFile _level;
    LevelSceneBuilder _builder;  // after the loop it builds in, so it goes first
    LevelScene _scene;
    int _turnsTaken = 0;
    int _turnsEnded = 0;
    std::optional<double> _turnBeganAt;
    std::optional<double> _turnEndedAt;
    std::optional<double> _completedAt;
};

}  // namespace Kestrel
