/*
 * Checks the typed layer over the level manager: a load callback taking the level type, and a
 * configuration component of the manager's own type on the same node. Reset connects components
 * that share a node, while Initialize hands a level its configuration. The helper classes sample
 * state from inside the protected hooks, because some of it is gone or can no longer be told apart
 * once the call returns.
 */
#include "game/LevelManagement/LevelManagerGeneric.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneNode.h"
#include "game/LevelManagement/FixtureLevels.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using namespace LevelManagement;

// Two sibling types let a test put a configuration on the node that has the right base but the
// wrong type for PuzzleManager.
class PuzzleConfig : public LevelConfigBase {};
class OtherConfig : public LevelConfigBase {};

class PuzzleLevel : public LevelBase {
public:
    int initializedCalls = 0;
    LevelConfigBase* configSeenWhenInitialized = nullptr;

protected:
    void Initialized() override {
        ++initializedCalls;
        // Read inside the hook, so it stays null if the configuration is stored only afterwards.
        configSeenWhenInitialized = BaseConfig();
    }
};

using PuzzleManager = LevelManagerGeneric<PuzzleConfig, PuzzleLevel>;

class ObservingManager : public PuzzleManager {
public:
    bool callbackHeldWhileLoading = false;

protected:
    // LevelLoaded runs before CallLoadedEvent, so the callback should still be held here.
    void LevelLoaded() override { callbackHeldWhileLoading = static_cast<bool>(GetFinishedCallback()); }
};

class LevelManagerGenericTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelManagerBase::SetLevelIndex(0);
        Testing::AddFixtureScenes(loop.Loop(), {"A", "B"});
        node = loop.Loop().PersistentScene().CreateNode("Levels");
        manager = node->AddComponent<ObservingManager>();
        manager->SetLevels(Testing::AddFixtureContainer(loop.Loop(), "Levels", {"A", "B"}));
    }
    void TearDown() override { LevelManagerBase::SetLevelIndex(0); }

    Testing::TestLoop loop;
    Engine::SceneNode* node = nullptr;
    ObservingManager* manager = nullptr;
};

TEST_F(LevelManagerGenericTest, CallbackIsKeptUntilTheLoadedEventAndNotCalled) {
    int calls = 0;
    manager->LoadLevel(1, [&](PuzzleLevel*) { ++calls; });
    EXPECT_TRUE(manager->callbackHeldWhileLoading);
    // The callback is dropped during LoadLevel itself, before any frame runs, and without being
    // invoked.
    EXPECT_FALSE(manager->GetFinishedCallback());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(LevelManagerBase::LevelIndex(), 1);
    loop.Frames(1);
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "B");
}

TEST_F(LevelManagerGenericTest, ResetReplacesAConfigurationOfAnotherType) {
    node->AddComponent<OtherConfig>();
    manager->Reset();
    ASSERT_NE(manager->LevelConfig(), nullptr);
    // A lookup by base type finds the new configuration, so the old one was removed and not merely
    // joined by a second.
    EXPECT_EQ(node->GetComponent<LevelConfigBase>(), manager->LevelConfig());
    EXPECT_EQ(node->GetComponent<OtherConfig>(), nullptr);

    auto* kept = manager->LevelConfig();
    // A configuration of the right type is kept, so repeating Reset does not replace the component
    // or invalidate pointers to it.
    manager->Reset();
    EXPECT_EQ(manager->LevelConfig(), kept);
}

TEST_F(LevelManagerGenericTest, LevelConfigIsNoneForAnotherConfigurationType) {
    EXPECT_EQ(manager->LevelConfig(), nullptr);
}

TEST(LevelConfigBaseTest, ResetTakesTheManagerOfItsOwnNode) {
    Testing::TestLoop loop;
    auto* node = loop.Scene().CreateNode("Levels");
    auto* manager = node->AddComponent<LevelManagerBase>();
    auto* config = node->AddComponent<LevelConfigBase>();
    // Adding the component beside a manager does not link them; the link is made by Reset.
    EXPECT_EQ(config->GetLevelManagerBase(), nullptr);
    config->Reset();
    EXPECT_EQ(config->GetLevelManagerBase(), manager);
}

TEST(LevelBaseTest, InitializeStoresTheConfigurationBeforeInitialized) {
    Testing::TestLoop loop;
    auto* node = loop.Scene().CreateNode("Level");
    auto* config = node->AddComponent<LevelConfigBase>();
    auto* level = node->AddComponent<PuzzleLevel>();
    level->Initialize(config);
    EXPECT_EQ(level->initializedCalls, 1);
    // A level may therefore use BaseConfig() in its Initialized override.
    EXPECT_EQ(level->configSeenWhenInitialized, config);
    EXPECT_EQ(level->BaseConfig(), config);
}

}  // namespace
}  // namespace Kestrel
