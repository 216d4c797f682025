#pragma once

#include <initializer_list>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "game/LevelManagement/LevelContainer.h"

namespace Kestrel::Testing {

// Small scenes built in code: each holds one root node named after the scene.
inline void AddFixtureScenes(Engine::FrameLoop& loop, std::initializer_list<const char*> names) {
    for (const char* name : names)
        loop.Scenes().Add(name, [name](Engine::Scene& scene) {
            scene.CreateNode(std::string(name) + " root");
            return true;
        });
}

// A level container in the loop's assets listing the scenes in order.
inline LevelManagement::LevelContainer* AddFixtureContainer(Engine::FrameLoop& loop, const std::string& path,
                                                             std::initializer_list<const char*> sceneNames) {
    auto* container = loop.Assets().Create<LevelManagement::LevelContainer>(path);
    std::vector<SceneFieldProperty::SceneField> levels;
    for (const char* name : sceneNames) levels.emplace_back(name);
    container->SetLevels(std::move(levels));
    return container;
}

}  // namespace Kestrel::Testing
