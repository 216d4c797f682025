#pragma once

// A level manager typed by its configuration and level, with a load callback.

#include <functional>
#include <type_traits>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"
#include "game/LevelManagement/LevelBase.h"
#include "game/LevelManagement/LevelConfigBase.h"
#include "game/LevelManagement/LevelManagerBase.h"

namespace Kestrel::LevelManagement {

// A manager that knows its configuration and level types and takes a
// callback with a load. The callback is only kept until the loaded event.
template <class ConfigType, class LevelType>
class LevelManagerGeneric : public LevelManagerBase {
    static_assert(std::is_base_of_v<LevelConfigBase, ConfigType>);
    static_assert(std::is_base_of_v<LevelBase, LevelType>);

public:
    using FinishedCallback = std::function<void(LevelType*)>;
    using LevelManagerBase::LoadLevel;

    ConfigType* LevelConfig() const { return dynamic_cast<ConfigType*>(GetLevelConfig()); }
    const FinishedCallback& GetFinishedCallback() const { return finishedCallback; }

    void LoadLevel(int index, FinishedCallback callback) {
        finishedCallback = std::move(callback);
        LoadLevel(index);
    }

    // Editor command (added or reset): make sure the node's configuration has
    // the right type, replacing one of another type.
    void Reset() {
        Engine::SceneNode& node = GetNode();
        if (node.GetComponent<ConfigType>() == nullptr) {
            if (auto* other = node.GetComponent<LevelConfigBase>()) Loop().Destroy(other);
            node.AddComponent<ConfigType>();
        }
        levelConfig = node.GetComponent<ConfigType>();
    }

protected:
    void CallLoadedEvent() override { finishedCallback = nullptr; }

private:
    FinishedCallback finishedCallback;
};

}  // namespace Kestrel::LevelManagement
