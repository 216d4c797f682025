#include "game/app/LevelManagerInstaller.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/SceneContext.h"
#include "engine/scene/Scene.h"
#include "game/app/InstallerComponents.h"
#include "game/levels/LevelsComponents.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

// Both managers sit on inactive nodes so that neither runs its start-up
// (which would read the player's save).
const char* const kScene = R"({"format": 1, "nodes": [
  {"name": "Context", "components": [
    {"type": "SceneContext", "fields": {"installers": ["installer"]}},
    {"type": "LevelManagerInstaller", "id": "installer",
     "fields": {"_manager": "main", "_debugManager": "debug", "isDevelopment": true}}]},
  {"name": "Main", "active": false, "components": [{"type": "LevelManager", "id": "main"}]},
  {"name": "Debug", "components": [{"type": "LevelManager", "id": "debug"}]}]})";

class LevelManagerInstallerTest : public ::testing::Test {
protected:
    LevelManagerInstallerTest()
        : library(loop.Loop(), types, [](const std::string& path) -> std::optional<std::string> {
              if (path == "scenes/managers.json") return kScene;
              return std::nullopt;
          }) {
        RegisterLevelsComponents(types);
        RegisterInstallerComponents(types);
    }

    Testing::TestLoop loop;
    Engine::ComponentTypeRegistry types;
    Engine::ContentLibrary library;
};

TEST_F(LevelManagerInstallerTest, RegistersTheManagerAndSwitchesTheDevelopmentOneOff) {
    Engine::Scene scene(loop.Loop(), "Managers", 0);
    ASSERT_TRUE(library.BuildScene(scene, "scenes/managers.json"));
    auto* context = scene.FindComponent<Engine::SceneContext>(true);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->Container(), nullptr);
    LevelManager* main = scene.Find("Main")->GetComponent<LevelManager>();
    EXPECT_EQ(context->Container()->Find<LevelManager>(), main);
    // Below the levels the manager is known only as the framework's base.
    EXPECT_EQ(context->Container()->Find<LevelManagement::LevelManagerBase>(), main);
    EXPECT_FALSE(scene.Find("Debug")->IsActiveSelf());
}

}  // namespace
}  // namespace Kestrel
