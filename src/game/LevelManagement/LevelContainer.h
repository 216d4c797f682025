#pragma once

// LevelContainer: the level scenes in play order.

#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/data/TypeDescription.h"
#include "game/LevelManagement/SceneField.h"

namespace Kestrel::LevelManagement {

// The level scenes in play order.
class LevelContainer : public Engine::DataAsset {
public:
    using SceneField = SceneFieldProperty::SceneField;

    const std::vector<SceneField>& Levels() const { return levels; }
    void SetLevels(std::vector<SceneField> value) { levels = std::move(value); }
    const SceneField& LevelOverride() const { return levelOverride; }
    void SetLevelOverride(SceneField value) { levelOverride = std::move(value); }

    int Count() const { return static_cast<int>(levels.size()); }
    // The entry at index, clamped into the list; nullptr only when the list is empty.
    const SceneField* GetLevelScene(int index) const;

    static void Describe(Engine::TypeDescription<LevelContainer>& type) {
        type.Field("levelOverride", &LevelContainer::levelOverride);
        type.Field("levels", &LevelContainer::levels);
    }

private:
    SceneField levelOverride;  // authored; nothing reads it
    std::vector<SceneField> levels;
};

}  // namespace Kestrel::LevelManagement
