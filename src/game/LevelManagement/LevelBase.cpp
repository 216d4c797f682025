/*
 * Hands a level its configuration: Initialize stores it first, so an Initialized override can
 * already read BaseConfig().
 */
#include "game/LevelManagement/LevelBase.h"

#include "game/LevelManagement/LevelConfigBase.h"

namespace Kestrel::LevelManagement {

void LevelBase::SetBaseConfig(LevelConfigBase* config) { _baseConfig = config; }

void LevelBase::Initialize(LevelConfigBase* config) {
    SetBaseConfig(config);
    Initialized();
}

}  // namespace Kestrel::LevelManagement
