#pragma once

// Content held in memory with every interface type registered: scenes, templates and assets
// written in the test, loaded as the game loads its own.

#include <map>
#include <optional>
#include <string>

#include "engine/animation/AnimationComponents.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiComponents.h"
#include "game/UserInterfaceManager/UserInterfaceComponents.h"
#include "game/app/AppComponents.h"
#include "game/tweens/TweensComponents.h"
#include "support/TestLoop.h"

namespace Kestrel::Testing {

class InterfaceContent {
public:
    InterfaceContent()
        : library(loop.Loop(), types, [this](const std::string& path) -> std::optional<std::string> {
              auto found = files.find(path);
              if (found == files.end()) return std::nullopt;
              return found->second;
          }) {
        Engine::RegisterUiComponents(types);
        Engine::RegisterAnimationComponents(types);
        RegisterTweensComponents(types);
        UserInterfaceManager::RegisterUserInterfaceComponents(types);
        RegisterAppComponents(types);
    }

    // Loads the scene document at once as the active scene.
    bool LoadScene(const std::string& document, const std::string& name = "Test") {
        const std::string path = "scenes/" + name + ".json";
        files[path] = document;
        library.AddScene(name, path);
        return loop.Loop().LoadSceneNow(name);
    }
    Engine::Scene& Active() { return loop.Loop().ActiveScene(); }
    template <class T>
    T* Find(const std::string& nodePath) {
        Engine::SceneNode* node = Active().Find(nodePath);
        return node ? node->GetComponent<T>() : nullptr;
    }

    std::map<std::string, std::string> files;
    TestLoop loop;
    Engine::ComponentTypeRegistry types;
    Engine::ContentLibrary library;
};

}  // namespace Kestrel::Testing
