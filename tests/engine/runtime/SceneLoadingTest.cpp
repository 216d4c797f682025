/*
 * Registers scenes as builder functions, asks the loop to load them and checks when the active
 * scene changes and which hooks run. LoadScene only leaves a request, which is carried out at the
 * start of the next frame, while LoadSceneNow loads at once unless a frame is running. The
 * recorders write their hooks to one journal, and tests empty it with Take before the part they
 * check. Failed loads, persistent nodes and loads requested from inside hooks are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/HookRecorder.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

using Testing::HookJournal;
using Testing::HookRecorder;

// Three scenes, each one node named after the scene with a recorder.
class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() {
        for (const char* name : {"Tutorial", "Level 1", "Level 2"}) {
            // The order of adding gives the build indices, Tutorial 0, Level 1 1 and Level 2 2.
            // The name is captured by value because the loop variable is gone when the builder
            // runs.
            loop().Scenes().Add(name, [this, name](Scene& scene) {
                scene.CreateNode(name)->AddComponent<HookRecorder>(journal, name);
                return true;
            });
        }
    }
    FrameLoop& loop() { return test.Loop(); }
    // Leaves the journal empty, so the next call returns only what was written since this one.
    HookJournal Take() { return std::exchange(journal, {}); }

    // Stands before the loop so that it is destroyed after it; recorders may still write here
    // during teardown.
    HookJournal journal;
    Testing::TestLoop test;
};

TEST_F(SceneLoadingTest, ALoadReplacesTheSceneAtTheNextFrameNotAtOnce) {
    ASSERT_TRUE(loop().LoadSceneNow("Tutorial"));
    test.Frames(1);
    // Drops the hooks of the first load and frame, so that only those caused by the request below
    // are compared.
    Take();

    loop().LoadScene("Level 1");
    EXPECT_EQ(loop().ActiveSceneName(), "Tutorial");
    EXPECT_EQ(loop().ActiveSceneIndex(), 0);
    EXPECT_TRUE(loop().HasPendingLoad());
    // The request alone runs no hooks; the old scene is untouched until the next frame.
    EXPECT_EQ(Take(), HookJournal{});

    test.Frames(1);
    EXPECT_EQ(loop().ActiveSceneName(), "Level 1");
    EXPECT_EQ(loop().ActiveSceneIndex(), 1);
    // The old scene is disabled and destroyed before the new one wakes, and the new one gets its
    // first per-frame hook in the same frame.
    EXPECT_EQ(Take(), (HookJournal{"Tutorial.Disabled", "Tutorial.Destroyed", "Level 1.Created", "Level 1.Enabled",
                                   "Level 1.FirstFrame", "Level 1.Frame"}));
    EXPECT_EQ(test.Scene().Find("Tutorial"), nullptr);
    EXPECT_NE(test.Scene().Find("Level 1"), nullptr);
}

TEST_F(SceneLoadingTest, LoadByIndexAndReloadTheActiveScene) {
    loop().LoadScene(2);
    test.Frames(1);
    EXPECT_EQ(loop().ActiveSceneName(), "Level 2");
    Take();

    // Asking for the scene that is already active is not ignored: its old node is destroyed and a
    // new one created.
    loop().LoadScene(loop().ActiveSceneIndex());
    test.Frames(1);
    EXPECT_EQ(loop().ActiveSceneName(), "Level 2");
    EXPECT_EQ(Take(), (HookJournal{"Level 2.Disabled", "Level 2.Destroyed", "Level 2.Created", "Level 2.Enabled",
                                   "Level 2.FirstFrame", "Level 2.Frame"}))
        << "a reload builds a fresh copy of the scene";
}

TEST_F(SceneLoadingTest, TheLastRequestOfAFrameWins) {
    loop().LoadScene("Level 1");
    loop().LoadScene("Level 2");
    test.Frames(1);
    EXPECT_EQ(loop().ActiveSceneName(), "Level 2");
    // Level 1 leaves no trace in the journal, so the replaced request was never built and woken.
    EXPECT_EQ(Take(), (HookJournal{"Level 2.Created", "Level 2.Enabled", "Level 2.FirstFrame", "Level 2.Frame"}));
}

TEST_F(SceneLoadingTest, AnUnknownSceneIsLoggedAndChangesNothing) {
    ASSERT_TRUE(loop().LoadSceneNow("Tutorial"));
    LogCapture log;
    loop().LoadScene("Level 9");
    loop().LoadScene(7);
    loop().LoadScene(-1);
    EXPECT_FALSE(loop().LoadSceneNow("Nowhere"));
    // None of the refused requests may be left pending, or this frame would change the scene.
    test.Frames(1);
    EXPECT_EQ(loop().ActiveSceneName(), "Tutorial");
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Scene Level 9 is not in the list of scenes", "No scene has the build index 7",
                                        "No scene has the build index -1", "Scene Nowhere is not in the list of scenes"}));
}

TEST_F(SceneLoadingTest, ASceneThatFailsToBuildLeavesTheCurrentOneRunning) {
    loop().Scenes().Add("Broken", [this](Scene& scene) {
        scene.CreateNode("Half")->AddComponent<HookRecorder>(journal, "half");
        // The recorder has been added by now, yet its hooks wait until the builder reports
        // success; on false the new nodes are dropped without running any.
        return false;
    });
    ASSERT_TRUE(loop().LoadSceneNow("Tutorial"));
    test.Frames(1);
    Take();
    LogCapture log;
    loop().LoadScene("Broken");
    test.Frames(1);
    EXPECT_EQ(loop().ActiveSceneName(), "Tutorial");
    EXPECT_EQ(Take(), HookJournal{"Tutorial.Frame"}) << "the half-built scene never woke";
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Scene Broken could not be loaded"});
}

TEST_F(SceneLoadingTest, APersistentNodeSurvivesLoadsAndKeepsRunning) {
    ASSERT_TRUE(loop().LoadSceneNow("Tutorial"));
    SceneNode* keeper = test.Scene().CreateNode("Keeper");
    // The recorder sits on a child, so the test also shows that the whole subtree moves to the
    // persistent scene.
    keeper->CreateChild("Part")->AddComponent<HookRecorder>(journal, "keeper");
    Handle<SceneNode> handle(keeper);
    loop().MakePersistent(*keeper);
    test.Frames(1);
    Take();

    loop().LoadScene("Level 1");
    test.Frames(1);
    // Checked through a handle first, because the plain pointer may be used below only if the node
    // survived the load.
    ASSERT_TRUE(handle.IsAlive());
    EXPECT_EQ(&keeper->GetScene(), &loop().PersistentScene());
    EXPECT_EQ(&keeper->GetChild(0)->GetScene(), &loop().PersistentScene());
    // The keeper gets no Disabled or Destroyed, and its per-frame hook comes before that of Level
    // 1 because it was created earlier.
    EXPECT_EQ(Take(), (HookJournal{"Tutorial.Disabled", "Tutorial.Destroyed", "Level 1.Created", "Level 1.Enabled",
                                   "Level 1.FirstFrame", "keeper.Frame", "Level 1.Frame"}));
}

TEST_F(SceneLoadingTest, OnlyRootNodesCanBeMadePersistent) {
    SceneNode* child = test.Scene().CreateNode("Root")->CreateChild("Child");
    LogCapture log;
    loop().MakePersistent(*child);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"Only root nodes can outlive scene loads; Root/Child is not one"});
    // A refused node stays in the scene it was in.
    EXPECT_EQ(&child->GetScene(), &test.Scene());
}

// Asks for a load from its per-frame hook, as the level manager does.
class Loader : public Component {
public:
    explicit Loader(std::string target) : _target(std::move(target)) {}

protected:
    // The request made in frame 1 is served at the start of frame 2, before this hook could run
    // again.
    void OnFrame() override { Loop().LoadScene(_target); }

private:
    std::string _target;
};

TEST_F(SceneLoadingTest, ALoadAskedForFromAHookHappensAtTheStartOfTheNextFrame) {
    loop().Scenes().Add("Start", [](Scene& scene) {
        scene.CreateNode("Loader")->AddComponent<Loader>("Level 1");
        return true;
    });
    ASSERT_TRUE(loop().LoadSceneNow("Start"));
    test.Frames(1);
    EXPECT_EQ(loop().ActiveSceneName(), "Start");
    test.Frames(1);
    EXPECT_EQ(loop().ActiveSceneName(), "Level 1");
}

// Asks for an immediate load from inside a frame, which must not tear the
// scene down under the running hook.
class ImpatientLoader : public Component {
protected:
    void OnFrame() override {
        // Inside a frame the call returns false and becomes a request for the next frame.
        replaced = Loop().LoadSceneNow("Level 2");
        // Reading the node after the call shows that it still exists while its own hook is
        // running.
        stillHere = GetNode().GetName();
    }

public:
    // Starts as true, so finding false later proves that the hook ran and the load was put off.
    bool replaced = true;
    std::string stillHere;
};

TEST_F(SceneLoadingTest, AnImmediateLoadAskedForDuringAFrameWaitsForTheNextFrame) {
    loop().Scenes().Add("Start", [](Scene& scene) {
        scene.CreateNode("Impatient")->AddComponent<ImpatientLoader>();
        return true;
    });
    ASSERT_TRUE(loop().LoadSceneNow("Start"));
    auto* loader = test.Scene().FindComponent<ImpatientLoader>();
    LogCapture log;
    test.Frames(1);
    // The loader is read before the second frame, since that frame's load destroys it together
    // with its scene.
    EXPECT_FALSE(loader->replaced);
    EXPECT_EQ(loader->stillHere, "Impatient");
    EXPECT_EQ(loop().ActiveSceneName(), "Start");
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{
                  "Scene Level 2 is loaded at the next frame: a scene cannot be replaced while a frame runs"});
    test.Frames(1);
    EXPECT_EQ(loop().ActiveSceneName(), "Level 2");
}

}  // namespace
}  // namespace Kestrel::Engine
