/*
 * Covers how a scene field chooses between its authored and run-time names, and how a level
 * container looks up a field by index. An authored name takes precedence whichever was set first,
 * and an index outside a filled list gives the nearest end.
 */
#include "game/LevelManagement/SceneField.h"

#include <gtest/gtest.h>

#include "game/LevelManagement/LevelContainer.h"

namespace Kestrel {
namespace {

using SceneFieldProperty::SceneField;

TEST(SceneFieldTest, EmptyAuthoredNameFallsBackToTheRunTimeName) {
    SceneField field;
    EXPECT_FALSE(field.HasValue());
    field.SetOtherSceneName("Made at run time");
    EXPECT_EQ(field.OtherSceneName(), "Made at run time");
    EXPECT_EQ(static_cast<const std::string&>(field), "Made at run time");
    // SceneName reports the authored name alone, so it stays empty while the fallback is in use.
    EXPECT_EQ(field.SceneName(), "");
}

TEST(SceneFieldTest, AuthoredNameWinsAndIgnoresLaterFallbacks) {
    SceneField field("Level 1");
    field.SetOtherSceneName("ignored");
    EXPECT_TRUE(field.HasValue());
    EXPECT_EQ(field.OtherSceneName(), "Level 1");
    EXPECT_EQ(static_cast<const std::string&>(field), "Level 1");

    // A fallback stored earlier stays hidden behind a name authored later.
    SceneField late;
    late.SetOtherSceneName("fallback");
    late.SetSceneName("Authored");
    EXPECT_EQ(late.OtherSceneName(), "Authored");
}

TEST(LevelContainerTest, GetLevelSceneClampsIntoTheList) {
    LevelManagement::LevelContainer container;
    container.SetLevels({SceneField("A"), SceneField("B"), SceneField("C")});
    struct Case {
        int index;
        const char* scene;
    };
    // Index 3 gives the last scene here, whereas LevelManagerBase::LoadLevel restarts at 0 for it.
    for (Case c : {Case{0, "A"}, Case{1, "B"}, Case{2, "C"}, Case{3, "C"}, Case{99, "C"}, Case{-1, "A"},
                   Case{-50, "A"}}) {
        // Stops the test before the dereference below if there is no scene.
        ASSERT_NE(container.GetLevelScene(c.index), nullptr);
        EXPECT_EQ(container.GetLevelScene(c.index)->SceneName(), c.scene) << "index " << c.index;
    }
}

// An empty list has no nearest entry, so callers have to handle null.
TEST(LevelContainerTest, EmptyContainerHasNoSceneForAnyIndex) {
    LevelManagement::LevelContainer container;
    EXPECT_EQ(container.GetLevelScene(0), nullptr);
    EXPECT_EQ(container.GetLevelScene(-1), nullptr);
}

}  // namespace
}  // namespace Kestrel
