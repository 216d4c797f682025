#pragma once

// The level manager of a level replayed from the level select.

#include "game/levels/LevelManager.h"

namespace Kestrel {

// Replays a level the player has already reached, outside the level
// sequence: while a replay runs, the replayed scene is handed this manager
// instead of the game's (ReplayLevelManagerInstaller), so a restart loads the
// replay again and its end, or a skip, goes back to the level the progress
// record points at. Nothing is reported or written: the progress record, the
// attempt counter and the analytics stay as they were. It lives in the
// game's context beside the game's manager and shares its container.
class ReplayLevelManager : public LevelManager {
public:
    static void Describe(Engine::TypeDescription<ReplayLevelManager>& type);

    // Loads container entry `level` as a replay.
    void Replay(int level);
    bool IsReplaying() const { return _replaying; }
    // The container entry being replayed (valid while replaying).
    int ReplayedLevel() const { return _replayed; }
    // Ends the replay: the level of the progress record loads, as it stood.
    void Leave();

    // A restart of the replay.
    void LoadLevel(int level) override;
    // The replay is over.
    void LoadNext() override { Leave(); }
    void SetLevelFinished() override {}
    void SetFailedLevel() override {}

protected:
    void OnFirstFrame() override {}

private:
    void LoadEntry(int level);

    bool _replaying = false;
    int _replayed = 0;
};

}  // namespace Kestrel
