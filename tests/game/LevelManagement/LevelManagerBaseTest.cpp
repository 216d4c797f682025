/*
 * Drives level managers through a test frame loop and checks which steps run, which index is
 * stored and which scene becomes active. LoadLevel runs its steps and stores the index within the
 * call but only queues the scene; the switch happens on the next frame, so tests advance one frame
 * before asking for the active scene. The level index is static and shared by all managers, which
 * is why the fixture resets it before and after each test.
 */
#include "game/LevelManagement/LevelManagerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "game/LevelManagement/FixtureLevels.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using LevelManagement::LevelContainer;
using LevelManagement::LevelManagerBase;

// Records the steps of a load and the scene that is active while they run.
class RecordingManager : public LevelManagerBase {
public:
    std::vector<std::string> steps;
    // While null, the manager uses the container given to SetLevels.
    LevelContainer* containerOverride = nullptr;

protected:
    void SetLevelFinished() override { steps.push_back("finished"); }
    // Recording the active scene with the step shows whether the step ran before or after the
    // scene switch.
    void BeforeLoadLevel() override { steps.push_back("before in " + Loop().ActiveSceneName()); }
    void LevelLoaded() override { steps.push_back("loaded in " + Loop().ActiveSceneName()); }
    void CallLoadedEvent() override { steps.push_back("event in " + Loop().ActiveSceneName()); }
    LevelContainer* GetLevelContainer() override {
        return containerOverride ? containerOverride : LevelManagerBase::GetLevelContainer();
    }
};

class LevelManagerBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelManagerBase::SetLevelIndex(0);
        Testing::AddFixtureScenes(loop.Loop(), {"Start", "A", "B", "C", "Other"});
        // "Start" is not in the container, so a recorded "Start" can only mean that no level has
        // replaced it yet.
        loop.Loop().LoadSceneNow("Start");
        container = Testing::AddFixtureContainer(loop.Loop(), "Levels/Main", {"A", "B", "C"});
        // The manager outlives the scenes it loads.
        auto* node = loop.Loop().PersistentScene().CreateNode("Level manager");
        manager = node->AddComponent<RecordingManager>();
        manager->SetLevels(container);
    }
    void TearDown() override { LevelManagerBase::SetLevelIndex(0); }

    // Runs the one frame that a queued load needs, then reports the result.
    std::string SceneAfterNextFrame() {
        loop.Frames(1);
        return loop.Loop().ActiveSceneName();
    }

    Testing::TestLoop loop;
    LevelContainer* container = nullptr;
    RecordingManager* manager = nullptr;
};

TEST_F(LevelManagerBaseTest, IndexAtOrPastTheEndRestartsAtZeroAndNegativeIsKeptButClamped) {
    struct Case {
        int requested;
        int levelIndex;
        const char* scene;
    };
    // With three levels, 3 and 7 are past the end and restart at 0. -1 is stored as it is, and the
    // container's clamping then picks its first scene, "A".
    for (Case c : {Case{0, 0, "A"}, Case{1, 1, "B"}, Case{2, 2, "C"}, Case{3, 0, "A"}, Case{7, 0, "A"},
                   Case{-1, -1, "A"}}) {
        // No case expects 99, so an index left by the previous case cannot make this one pass.
        LevelManagerBase::SetLevelIndex(99);
        manager->LoadLevel(c.requested);
        EXPECT_EQ(LevelManagerBase::LevelIndex(), c.levelIndex) << "requested " << c.requested;
        EXPECT_EQ(manager->CurrentLevelIndex(), c.levelIndex);
        EXPECT_EQ(SceneAfterNextFrame(), c.scene) << "requested " << c.requested;
    }
}

TEST_F(LevelManagerBaseTest, StepsRunInTheSameCallWhileTheOldSceneStillExists) {
    manager->onLevelChanged.Subscribe(manager, [this] { manager->steps.push_back("changed"); });
    manager->LoadLevel(1);
    // The change notification comes after BeforeLoadLevel and before LevelLoaded. All four steps
    // still see "Start", so none of them may rely on nodes of the new scene.
    EXPECT_EQ(manager->steps,
              (std::vector<std::string>{"before in Start", "changed", "loaded in Start", "event in Start"}));
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "Start");
    // The load is queued but not done; the frame below carries it out.
    EXPECT_TRUE(loop.Loop().HasPendingLoad());
    EXPECT_EQ(SceneAfterNextFrame(), "B");
}

// The framework's next level is the following entry of the container; the
// end of the container starts again at the first.
TEST_F(LevelManagerBaseTest, LoadNextFinishesTheLevelAndLoadsTheFollowingEntry) {
    // The shared index starts at 0, so the first call goes to entry 1, "B". After "C" the next
    // index is 3, which restarts at 0, "A".
    for (const char* scene : {"B", "C", "A"}) {
        manager->steps.clear();
        manager->LoadNext();
        // The level is marked finished before any step of the following load is recorded.
        EXPECT_EQ(manager->steps.front(), "finished") << scene;
        EXPECT_EQ(SceneAfterNextFrame(), scene);
    }
}

TEST_F(LevelManagerBaseTest, LevelIndexIsOneValueForEveryManager) {
    auto* other = loop.Loop().PersistentScene().CreateNode("Second")->AddComponent<RecordingManager>();
    other->SetLevels(container);
    other->LoadLevel(2);
    // The other manager sees the new index before the scene has switched, and still sees it after
    // the frame below.
    EXPECT_EQ(manager->CurrentLevelIndex(), 2);
    loop.Frames(1);
    EXPECT_EQ(manager->CurrentLevelIndex(), 2);
}

TEST_F(LevelManagerBaseTest, GetLevelContainerIsTheSourceOfLoading) {
    auto* replacement = Testing::AddFixtureContainer(loop.Loop(), "Levels/Other", {"Other"});
    manager->containerOverride = replacement;
    // Both the accessor and LoadLevel go through the virtual GetLevelContainer; reading the stored
    // container directly would load "A" instead.
    EXPECT_EQ(manager->CurrentLevelContainer(), replacement);
    manager->LoadLevel(0);
    EXPECT_EQ(SceneAfterNextFrame(), "Other");
}

TEST_F(LevelManagerBaseTest, FallbackSceneNameIsLoadedWhenNoNameIsAuthored) {
    SceneFieldProperty::SceneField field;
    // Only the run-time name is set, so the scene to load has to come from the field's fallback.
    field.SetOtherSceneName("Other");
    container->SetLevels({field});
    manager->LoadLevel(0);
    EXPECT_EQ(SceneAfterNextFrame(), "Other");
}

// A container with no levels has no entry to clamp to: the load is refused
// with an error instead of reading outside the list.
TEST_F(LevelManagerBaseTest, EmptyOrMissingContainerLogsAnErrorAndLoadsNothing) {
    struct Case {
        const char* name;
        bool missing;
        const char* message;
    };
    for (Case c : {Case{"empty", false, "Level 2 was not loaded: the level container Levels/Main holds no levels"},
                   Case{"missing", true,
                        "Level 2 was not loaded: the level manager on Level manager has no level container"}}) {
        container->SetLevels({});
        manager->SetLevels(c.missing ? nullptr : container);
        manager->steps.clear();
        // 1 is neither the requested level nor the reset value, so the check below proves that a
        // refused load leaves the index alone.
        LevelManagerBase::SetLevelIndex(1);
        Engine::LogCapture log;
        manager->LoadLevel(2);
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{c.message}) << c.name;
        EXPECT_FALSE(loop.Loop().HasPendingLoad()) << c.name;
        // BeforeLoadLevel runs ahead of the container check, so an override has to expect that no
        // load may follow. The later steps are skipped.
        EXPECT_EQ(manager->steps, std::vector<std::string>{"before in Start"}) << c.name;
        EXPECT_EQ(LevelManagerBase::LevelIndex(), 1) << c.name;
    }
}

TEST_F(LevelManagerBaseTest, BaseStepsDoNothing) {
    auto* plain = loop.Loop().PersistentScene().CreateNode("Plain")->AddComponent<LevelManagerBase>();
    plain->SetLevels(container);
    // In the base class, finishing or failing a level neither queues a scene nor moves the index;
    // a derived manager has to add that.
    plain->SetLevelFinished();
    plain->SetFailedLevel();
    EXPECT_FALSE(loop.Loop().HasPendingLoad());
    EXPECT_EQ(LevelManagerBase::LevelIndex(), 0);
    // Loading itself works without any overridden step.
    plain->LoadLevel(2);
    EXPECT_EQ(SceneAfterNextFrame(), "C");
}

}  // namespace
}  // namespace Kestrel
