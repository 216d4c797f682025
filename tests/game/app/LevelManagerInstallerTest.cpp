/*
 * Builds small scenes from JSON held in memory and checks what the level-manager installers leave
 * in the scene's container and on its nodes. The fixture fills a type registry, and a content
 * library turns a path into text through a lambda and that text into nodes. The context runs the
 * installers its data names while the scene is being built, so the tests read the container
 * straight after BuildScene, with no frame stepped. The last test needs no scene: it writes the
 * development preference to a file and reads it back.
 */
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
#include "game/levels/DevelopLevelManager.h"
#include "support/TempDirectory.h"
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
    // The library is constructed while the registry is still empty. The types are added in the
    // body, which is early enough because scenes are built only in the tests.
    LevelManagerInstallerTest()
        : library(loop.Loop(), types, [](const std::string& path) -> std::optional<std::string> {
              // One path has content. Any other yields nullopt, so a scene that referred to a
              // further file would not get it here.
              if (path == "scenes/managers.json") return kScene;
              return std::nullopt;
          }) {
        RegisterLevelsComponents(types);
        RegisterInstallerComponents(types);
    }

    // Declaration order matters: the library is constructed from the loop and the registry, so
    // both must be declared before it, and they are destroyed after it.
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
    // The scene data gives Debug no "active" entry, unlike Main, so its being off is the
    // installer's doing.
    EXPECT_FALSE(scene.Find("Debug")->IsActiveSelf());
}

TEST_F(LevelManagerInstallerTest, TheDevelopmentInstallerRegistersItsManagerOnlyWhenSceneDataSaysSo) {
    for (bool development : {true, false}) {
        SCOPED_TRACE(development ? "development" : "part of the game");
        // The raw string is cut in two around isDevelopment so that the flag goes in as a bare
        // JSON literal, true or false without quotes.
        const std::string scene = std::string(R"({"format": 1, "nodes": [
          {"name": "Context", "components": [
            {"type": "SceneContext", "fields": {"installers": ["installer"]}},
            {"type": "DevelopLevelManagerInstaller", "id": "installer",
             "fields": {"_manager": "develop", "isDevelopment": )") + (development ? "true" : "false") + R"(}}]},
          {"name": "Develop", "active": false, "components": [{"type": "DevelopLevelManager", "id": "develop"}]}]})";
        // The fixture's library knows only managers.json, so each round makes its own. The lambda
        // holds the text by reference, and the string must therefore stay alive until BuildScene
        // is done.
        Engine::ContentLibrary own(loop.Loop(), types, [&scene](const std::string& path) -> std::optional<std::string> {
            if (path == "scenes/develop.json") return scene;
            return std::nullopt;
        });
        Engine::Scene built(loop.Loop(), "Develop", 0);
        ASSERT_TRUE(own.BuildScene(built, "scenes/develop.json"));
        auto* container = built.FindComponent<Engine::SceneContext>(true)->Container();
        // Held as the base type so that it compares with both lookups: the component is a
        // DevelopLevelManager, but the container is asked for it under its base classes.
        LevelManager* manager = built.Find("Develop")->GetComponent<DevelopLevelManager>();
        EXPECT_EQ(container->Find<LevelManager>(), development ? manager : nullptr);
        EXPECT_EQ(container->Find<LevelManagement::LevelManagerBase>(), development ? manager : nullptr);
    }
}

// The preference marks a developer's machine; it is written and flushed at once.
TEST(LevelManagerInstallerPreference, SetDebugAndSetBuildWriteIsDevelopmentToTheFile) {
    Testing::TempDirectory folder;
    const auto file = folder / "preferences.json";
    Engine::Preferences preferences;
    preferences.SetFile(file);
    LevelManagerInstaller::SetDebug(preferences);
    // A second object reads the file, so the value can only have come from disk. The default of -1
    // tells a missing key from a stored 0.
    Engine::Preferences reread;
    reread.SetFile(file);
    EXPECT_EQ(reread.GetInt("isDevelopment", -1), 1);
    LevelManagerInstaller::SetBuild(preferences);
    // Setting the same file again makes the reader load it anew; otherwise it would still hold the
    // 1 read above.
    reread.SetFile(file);
    EXPECT_EQ(reread.GetInt("isDevelopment", -1), 0);
}

}  // namespace
}  // namespace Kestrel
