#pragma once

// A level manager for playing one level scene during development.

#include <memory>

#include "game/LevelManagement/LevelContainer.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

// For playing one level scene during development: every load reloads the
// scene it is in, and nothing is reported or written.
class DevelopLevelManager : public LevelManager {
public:
    void LoadLevel(int level) override;

    static void Describe(Engine::TypeDescription<DevelopLevelManager>& type) { type.Inherits<LevelManager>(); }

protected:
    void OnCreated() override;

private:
    std::unique_ptr<LevelManagement::LevelContainer> _activeSceneContainer;
};

}  // namespace Kestrel
