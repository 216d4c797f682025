#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "TestComponents.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "support/TestLoop.h"

namespace Kestrel::DataTesting {

// A content library over files held in memory.
class ContentFixture : public ::testing::Test {
protected:
    ContentFixture()
        : library(loop.Loop(), types, [this](const std::string& path) -> std::optional<std::string> {
              auto found = files.find(path);
              if (found == files.end()) return std::nullopt;
              return found->second;
          }) {
        RegisterTestComponents(types);
    }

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
    Testing::TestLoop loop;
    Engine::ComponentTypeRegistry types;
    Engine::ContentLibrary library;
};

}  // namespace Kestrel::DataTesting
