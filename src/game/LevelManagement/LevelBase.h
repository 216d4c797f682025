#pragma once

// The base of a level's own component, told its configuration when the level starts.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel::LevelManagement {

class LevelConfigBase;

// A level's own component, told its configuration when the level starts.
class LevelBase : public Engine::Component {
public:
    LevelConfigBase* BaseConfig() const { return _baseConfig.Get(); }
    void SetBaseConfig(LevelConfigBase* config);

    void Initialize(LevelConfigBase* config);

protected:
    virtual void Initialized() {}

private:
    Engine::Handle<LevelConfigBase> _baseConfig;
};

}  // namespace Kestrel::LevelManagement
