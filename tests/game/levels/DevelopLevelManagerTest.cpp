/*
 * Checks a level manager that plays whichever scene it is placed in. The tests load a scene first
 * and add the manager afterwards, since it takes its single level from the active scene. They then
 * check that its loads come back to that scene and leave the save file and the events alone.
 */
#include "game/levels/DevelopLevelManager.h"

#include <gtest/gtest.h>

#include "game/levels/LevelManagerFixture.h"

namespace Kestrel {
namespace {

class DevelopLevelManagerTest : public Testing::LevelManagerFixture {
protected:
    // The node belongs to the active scene, unlike the one AddManager makes, so a reload takes the
    // manager with it and the old pointer must not be used again.
    DevelopLevelManager* AddToActiveScene() {
        auto* node = loop.Loop().ActiveScene().CreateNode("Develop level manager");
        auto* manager = node->AddComponent<DevelopLevelManager>();
        manager->onLevelChanged.Subscribe([this] { ++levelChanges; });
        return manager;
    }
};

TEST_F(DevelopLevelManagerTest, PlaysTheSceneItIsIn) {
    loop.Loop().LoadSceneNow("Level 3");
    // Index 4 lies outside a list of one entry, so the manager has to answer 0 whatever the
    // process-wide index says.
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
    // Entry 1 is Level 2 in the fixture's container and in the record, so following either would
    // not end in Level 3.
    manager->LoadLevel(1);
    EXPECT_TRUE(loop.Loop().HasPendingLoad());
    EXPECT_EQ(ReadBytes(SaveFile()), fileBefore);
    EXPECT_EQ(Record(), recordBefore);
    EXPECT_EQ(levelChanges, 0);
    EXPECT_TRUE(analytics.Service().Buffered().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(ActiveScene(), "Level 3");
}

// Its start-up, a finished or skipped level and a restart all replay the
// scene; none of them reports or writes anything.
TEST_F(DevelopLevelManagerTest, StartUpFinishAndRestartReplayTheSceneAndWriteNothing) {
    ReturningPlayer(2, 3, 1, 1);
    loop.Loop().LoadSceneNow("Level 3");
    const std::string fileBefore = ReadBytes(SaveFile());
    DevelopLevelManager* manager = AddToActiveScene();
    loop.Frames(2);  // its first frame
    EXPECT_FALSE(loop.Loop().HasPendingLoad());
    manager = loop.Loop().ActiveScene().FindComponent<DevelopLevelManager>();
    ASSERT_NE(manager, nullptr);
    manager->LoadNext();
    EXPECT_EQ(ActiveScene(), "Level 3");
    manager = AddToActiveScene();
    manager->ReloadCurrentLevel();
    EXPECT_EQ(ActiveScene(), "Level 3");
    EXPECT_EQ(ReadBytes(SaveFile()), fileBefore);
    // A LevelManager start would have copied level 2 and 3 attempts from the record into these
    // counters.
    EXPECT_EQ(LevelManager::Attempts(), 0);
    EXPECT_EQ(LevelManager::CurrentConfigLevel(), 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(analytics.Service().Buffered().empty());
}

}  // namespace
}  // namespace Kestrel
