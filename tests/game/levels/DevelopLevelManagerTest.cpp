#include "game/levels/DevelopLevelManager.h"

#include <gtest/gtest.h>

#include "game/levels/LevelManagerFixture.h"

namespace Kestrel {
namespace {

class DevelopLevelManagerTest : public Testing::LevelManagerFixture {
protected:
    DevelopLevelManager* AddToActiveScene() {
        auto* node = loop.Loop().ActiveScene().CreateNode("Develop level manager");
        auto* manager = node->AddComponent<DevelopLevelManager>();
        manager->onLevelChanged.Subscribe([this] { ++levelChanges; });
        return manager;
    }
};

TEST_F(DevelopLevelManagerTest, PlaysTheSceneItIsIn) {
    loop.Loop().LoadSceneNow("Level 3");
    LevelManager::SetLevelIndex(4);
    DevelopLevelManager* manager = AddToActiveScene();
    auto* levels = manager->CurrentLevelContainer();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->Count(), 1);
    EXPECT_FALSE(levels->Levels()[0].HasValue());
    EXPECT_EQ(levels->Levels()[0].OtherSceneName(), "Level 3");
    EXPECT_EQ(manager->CurrentLevelIndex(), 0);
}

TEST_F(DevelopLevelManagerTest, AnyLoadReloadsTheActiveSceneAndWritesNothing) {
    ReturningPlayer(2, 3, 1, 1);
    loop.Loop().LoadSceneNow("Level 3");
    const std::string fileBefore = ReadBytes(SaveFile());
    const SaveGame recordBefore = Record();
    DevelopLevelManager* manager = AddToActiveScene();
    manager->LoadLevel(1);
    EXPECT_TRUE(loop.Loop().HasPendingLoad());
    EXPECT_EQ(ReadBytes(SaveFile()), fileBefore);
    EXPECT_EQ(Record(), recordBefore);
    EXPECT_EQ(levelChanges, 0);
    EXPECT_TRUE(analytics.Service().Buffered().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(ActiveScene(), "Level 3");
}

}  // namespace
}  // namespace Kestrel
