#pragma once

// The level manager of a level scene played on its own during development.

#include <functional>
#include <memory>

#include "game/LevelManagement/LevelContainer.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

// For playing one level scene over and over: every load (a restart, a
// skipped or finished level) reloads the scene it is in, and nothing is
// reported or written. Its start-up does nothing: the game's start-up would
// load the saved level, and a manager that reloads its own scene would
// start again at every reload. A scene played among others in order (level
// files played on their own) is given what follows it: a skipped or
// finished level then moves on to that, and a restart still replays.
class DevelopLevelManager : public LevelManager {
public:
    void LoadLevel(int level) override;
    void LoadNext() override;
    void SetLevelFinished() override {}
    void SetFailedLevel() override {}
    // What a skipped or finished level moves on to; nothing: the scene again.
    void SetNext(std::function<void()> next) { _next = std::move(next); }

    static void Describe(Engine::TypeDescription<DevelopLevelManager>& type) { type.Inherits<LevelManager>(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override {}

private:
    std::unique_ptr<LevelManagement::LevelContainer> _activeSceneContainer;
    std::function<void()> _next;
};

}  // namespace Kestrel
