#pragma once

// A content library over files held in memory, with a test loop to load its scenes into.
// The owner registers the component types its scenes use.

#include <map>
#include <optional>
#include <string>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/scene/Scene.h"
#include "support/TestLoop.h"

namespace Kestrel::Testing {

class InMemoryContent {
public:
    InMemoryContent()
        : library(loop.Loop(), types, [this](const std::string& path) -> std::optional<std::string> {
              auto found = files.find(path);
              if (found == files.end()) return std::nullopt;
              return found->second;
          }) {}

    // Registers the file as a scene and loads it at once.
    bool Load(const std::string& path, const std::string& sceneName = "Test") {
        library.AddScene(sceneName, path);
        return loop.Loop().LoadSceneNow(sceneName);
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
