#pragma once

// The level manager of a level scene played on its own during development.

#include <memory>

#include "game/LevelManagement/LevelContainer.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

// For playing one level scene over and over: every load (a restart, a
// skipped or finished level) reloads the scene it is in, and nothing is
// reported or written. Its start-up does nothing: the game's start-up would
// load the saved level, and a manager that reloads its own scene would
// start again at every reload.
class DevelopLevelManager : public LevelManager {
public:
    void LoadLevel(int level) override;
    void LoadNext() override;
    void SetLevelFinished() override {}
    void SetFailedLevel() override {}

    static void Describe(Engine::TypeDescription<DevelopLevelManager>& type) { type.Inherits<LevelManager>(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override {}

private:
    std::unique_ptr<LevelManagement::LevelContainer> _activeSceneContainer;
};

}  // namespace Kestrel
