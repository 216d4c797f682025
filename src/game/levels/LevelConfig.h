#pragma once

// The game's level configuration, beside its level manager.

#include "engine/data/TypeDescription.h"
#include "game/LevelManagement/LevelConfigBase.h"

namespace Kestrel {

// The game's level configuration; the framework's is all it needs.
class LevelConfig : public LevelManagement::LevelConfigBase {
public:
    static void Describe(Engine::TypeDescription<LevelConfig>& type) { type.Inherits<LevelConfigBase>(); }
};

}  // namespace Kestrel
