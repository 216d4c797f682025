/*
 * Clicks level buttons and runs level labels against a real LevelManager, then checks the scene
 * shown, the save file and the reported events. A test first writes a player's record and then
 * starts the game, because the start-up reads that record to choose the scene. Controls are added
 * to the active scene afterwards and handed the manager, or null to show that they stay idle. A
 * click only asks for a load; the fixture's ActiveScene() runs the frame in which the new scene
 * appears.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/levels/LevelManagerFixture.h"
#include "game/levels/LevelView.h"
#include "game/levels/NextLevelButton.h"
#include "game/levels/PrevLevelButton.h"
#include "game/levels/ResetButton.h"
#include "game/levels/SetLevelButton.h"

// The level buttons and the level label over a started game's manager.

namespace Kestrel {
namespace {

class LevelControlsTest : public Testing::LevelManagerFixture {
protected:
    // Adds the Button first because Click() looks for it on the control's own node. The node
    // belongs to the active scene, which a load replaces, so tests add a new control after each
    // load instead of reusing the old pointer.
    template <class T>
    T* AddControl(LevelManager* manager) {
        Engine::SceneNode* node = loop.Loop().ActiveScene().CreateNode("Control");
        node->AddComponent<Engine::Button>();
        T* control = node->AddComponent<T>();
        control->Initialize(manager);
        return control;
    }
    static void Click(Engine::Component& control) { control.GetNode().GetComponent<Engine::Button>()->Click(); }
};

TEST_F(LevelControlsTest, EachButtonAsksTheManagerForItsLoad) {
    ReturningPlayer(2, 3, 1, 1);
    LevelManager* manager = StartGame();
    ASSERT_EQ(loop.Loop().ActiveSceneName(), "Level 2");

    // The resumed start has already raised the attempts from 3 to 4, so this restart leaves 4 in
    // the file.
    Click(*AddControl<ResetButton>(manager));
    EXPECT_EQ(ActiveScene(), "Level 2");
    EXPECT_EQ(Stored().Attempts, 4);  // the first restart after a start writes what the record holds

    // Finishing moves position 1 to 2 and the display number 2 to 3. Position 2 is entry 2, and
    // scene names count from one, hence Level 3.
    Click(*AddControl<NextLevelButton>(manager));
    EXPECT_EQ(ActiveScene(), "Level 3");
    EXPECT_EQ(Stored().Index, 2);
    EXPECT_EQ(Stored().DisplayLevel, 3);

    auto* setLevel = AddControl<SetLevelButton>(manager);
    // The index counts container entries from zero, so 4 is the fifth level.
    setLevel->SetIndex(4);
    Click(*setLevel);
    EXPECT_EQ(ActiveScene(), "Level 5");
    EXPECT_EQ(Stored().Index, 2);  // neither the position nor the number changes
    EXPECT_EQ(Stored().DisplayLevel, 3);
    EXPECT_EQ(Stored().LevelIndex, 4);

    setLevel = AddControl<SetLevelButton>(manager);
    setLevel->SetIndex(9);  // past the end: the first entry
    Click(*setLevel);
    EXPECT_EQ(ActiveScene(), "Level 1");

    // The step back counts from the record's Index, not from the scene on show. The set-level
    // loads left Index at 2, so 2 - 1 = 1 gives entry 1, Level 2, although Level 1 is showing.
    Click(*AddControl<PrevLevelButton>(manager));  // from position 2 to the authored pass's second entry
    EXPECT_EQ(ActiveScene(), "Level 2");
    EXPECT_EQ(Stored().Index, 2);
    EXPECT_EQ(Stored().DisplayLevel, 3);
    EXPECT_EQ(Stored().LevelIndex, 1);
}

TEST_F(LevelControlsTest, AButtonWithoutAManagerDoesNothing) {
    ReturningPlayer(2, 3, 1, 1);
    StartGame();
    // Taken after the start-up, which itself writes the record and reports a level start; only
    // changes made by the clicks can then differ.
    const std::string before = ReadBytes(SaveFile());
    const std::size_t events = Events().size();
    Click(*AddControl<ResetButton>(nullptr));
    Click(*AddControl<NextLevelButton>(nullptr));
    Click(*AddControl<SetLevelButton>(nullptr));
    Click(*AddControl<PrevLevelButton>(nullptr));
    // Gives a wrongly requested load the frame it needs to show its scene, so the name check below
    // would catch it.
    loop.Frames(1);
    EXPECT_FALSE(loop.Loop().HasPendingLoad());
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "Level 2");
    EXPECT_EQ(ReadBytes(SaveFile()), before);
    EXPECT_EQ(Events().size(), events);
}

// The record counts levels from zero and the label from one, so shown is displayLevel + 1.
struct LabelCase {
    int displayLevel;
    const char* shown;
};

class LevelViewTest : public LevelControlsTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LevelViewTest, ShowsTheRecordsLevelNumberOnceAtItsFirstFrame) {
    ReturningPlayer(GetParam().displayLevel, 1, 0, 0);
    LevelManager* manager = StartGame();
    Engine::SceneNode* node = loop.Loop().ActiveScene().CreateNode("Label");
    auto* text = node->AddComponent<Engine::TextLabel>();
    auto* view = node->AddComponent<LevelView>();
    view->Initialize(manager);
    view->SetText(text);
    // The label is written in this frame, so the manager and the text have to be set before it.
    // Reading the record again later would give Level 8 after the change below.
    loop.Frames(1);
    EXPECT_EQ(text->text, GetParam().shown);
    EXPECT_EQ(view->WrittenText(), GetParam().shown);
    Record().DisplayLevel = 7;  // written once: later changes are the next scene's
    loop.Frames(2);
    EXPECT_EQ(text->text, GetParam().shown);
}

// The last case is the largest 32-bit int: adding one must happen in a wider type, or the sum
// overflows instead of giving 2147483648.
INSTANTIATE_TEST_SUITE_P(Numbers, LevelViewTest,
                         ::testing::Values(LabelCase{0, "Level 1"}, LabelCase{41, "Level 42"},
                                           LabelCase{2147483647, "Level 2147483648"}));

TEST_F(LevelControlsTest, ALabelWithoutItsTextOrManagerWritesNothing) {
    ReturningPlayer(4, 1, 0, 0);
    LevelManager* manager = StartGame();
    Engine::SceneNode* node = loop.Loop().ActiveScene().CreateNode("Label");
    auto* text = node->AddComponent<Engine::TextLabel>();
    text->SetText("as authored");
    auto* withoutManager = node->AddComponent<LevelView>();
    withoutManager->Initialize(nullptr);
    withoutManager->SetText(text);
    // This view shares its node with a label but is never given it, which shows that a view does
    // not pick up a neighbouring label by itself.
    auto* withoutText = node->AddComponent<LevelView>();
    withoutText->Initialize(manager);
    loop.Frames(1);
    EXPECT_EQ(text->text, "as authored");
    EXPECT_FALSE(withoutManager->WrittenText());
    EXPECT_FALSE(withoutText->WrittenText());
}

}  // namespace
}  // namespace Kestrel
