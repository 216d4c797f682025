// The window controller's creation, switch and close flows, with windows
// whose closing animations take time and windows that close at once.

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationStateController.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "game/UserInterfaceManager/OpenWindowButton.h"
#include "game/UserInterfaceManager/Window.h"
#include "game/UserInterfaceManager/WindowData.h"
#include "game/UserInterfaceManager/WindowsController.h"
#include "game/support/InterfaceContent.h"

namespace Kestrel::UserInterfaceManager {
namespace {

// Windows A and B close by shrinking for half a second; P has no animation.
constexpr const char* kTweenWindow = R"({"format": 1, "template": {"name": "Animated", "components": [
    {"type": "Window"},
    {"type": "TweenAnimationWindow", "fields": {"tweens": ["grow"]}},
    {"type": "ChangeScaleTween", "id": "grow", "fields": {"_overrideCurrentScale": true,
     "_startScale": [0, 0, 0], "_targetScale": [1, 1, 1], "_duration": 0.5, "_easeType": "Linear"}}]}})";
// With no animation component, a close of this window ends inside the call, so tests on it check
// the result without running time on.
constexpr const char* kPlainWindow = R"({"format": 1, "template": {"name": "Plain", "components": [
    {"type": "Window"}]}})";
// The controller here has an IsOpen parameter and nothing to play, so the end of a close comes
// from closeAnimTime, half a second, and not from a clip finishing.
constexpr const char* kClipWindow = R"({"format": 1, "template": {"name": "Clip", "components": [
    {"type": "Window"},
    {"type": "AnimationWindow", "fields": {"closeAnimTime": 0.5}},
    {"type": "AnimationStateController", "fields": {"_parameters": [{"name": "IsOpen", "value": false}]}}]}})";

// Builds a WindowData file by joining strings. Neither argument is escaped, so an id or path with
// a quote or backslash would break the JSON.
std::string Asset(const std::string& id, const std::string& prefab) {
    return R"({"format": 1, "asset": "WindowData", "fields": {"id": ")" + id + R"(", "windowPrefab": ")" + prefab +
           R"("}})";
}

// Every test calls Load first, since controller is null until then, and wraps it in ASSERT_TRUE so
// that a failed load ends the test before the pointer is used. Time moves only when a test runs
// frames or seconds, so the state between two steps of a close can be checked.
class WindowsControllerTest : public ::testing::Test {
protected:
    WindowsControllerTest() {
        content.files["templates/canvas.json"] =
            R"({"format": 1, "template": {"name": "Windows canvas", "components": [{"type": "Canvas"}]}})";
        content.files["templates/animated.json"] = kTweenWindow;
        content.files["templates/plain.json"] = kPlainWindow;
        content.files["templates/clip.json"] = kClipWindow;
        content.files["assets/a.json"] = Asset("A", "templates/animated.json");
        content.files["assets/b.json"] = Asset("B", "templates/animated.json");
        content.files["assets/p.json"] = Asset("P", "templates/plain.json");
        content.files["assets/c.json"] = Asset("C", "templates/clip.json");
        // A tween window that lists no tweens, for the case where there is an animation component
        // but nothing to wait for.
        content.files["templates/empty.json"] = R"({"format": 1, "template": {"name": "Empty", "components": [
            {"type": "Window"}, {"type": "TweenAnimationWindow"}]}})";
        content.files["assets/e.json"] = Asset("E", "templates/empty.json");
        // Shares the id A with a.json but uses the plain template, so a test can tell by the
        // animation which of the two was kept.
        content.files["assets/a-again.json"] = Asset("A", "templates/plain.json");
        // Loads like the others but is absent from the default windowsData, so the controller has
        // no entry for its id U.
        content.files["assets/unlisted.json"] = Asset("U", "templates/plain.json");
    }

    // The controller lists A, B, P and C unless told otherwise.
    bool Load(const std::string& moreFields = "",
              const std::string& listed = R"("assets/a.json", "assets/b.json", "assets/p.json", "assets/c.json")") {
        // The listed paths go inside the windowsData brackets, and moreFields goes straight after
        // the closing bracket. It must therefore start with a comma, as in `, "createAllWindows":
        // true`, or the scene is not valid JSON.
        const bool loaded = content.LoadScene(R"({"format": 1, "nodes": [
            {"name": "Context", "components": [{"type": "SceneContext"}]},
            {"name": "UI", "components": [{"type": "WindowsController", "fields": {
              "canvas": "templates/canvas.json",
              "windowsData": [)" + listed + "]" + moreFields + "}}]}]}");
        // The captured log entries become test failures here, so a broken scene or template shows
        // its reason and not just a false result.
        if (!loaded) {
            for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.message;
            return false;
        }
        controller = content.Find<WindowsController>("UI");
        content.loop.Frames(1);
        return controller != nullptr;
    }
    // Takes the file name and not the window id: "a-again" gives a window with id A, and
    // "unlisted" one with id U.
    const WindowData& Data(const std::string& name) {
        return *content.library.LoadAsset<WindowData>("assets/" + name + ".json");
    }
    Window* Named(const std::string& id) { return controller->Find(id); }
    // False both for a hidden window and for one never made, so tests that care about the
    // difference also check Named against null.
    bool Shown(const std::string& id) { return Named(id) && Named(id)->GetNode().IsActiveSelf(); }
    void Seconds(float seconds) { content.loop.Seconds(seconds); }

    // Declared before content so that it is constructed first and destroyed last, and covers
    // messages logged while the content is set up or torn down.
    Engine::LogCapture log;
    Testing::InterfaceContent content;
    WindowsController* controller = nullptr;
};

TEST_F(WindowsControllerTest, CreationCopiesTheCanvasAndShowsTheFirstWindowInIt) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/a.json")"));
    Engine::SceneNode* canvas = content.Active().Find("UI/Windows canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(controller->CanvasInstance(), canvas->GetComponent<Engine::Canvas>());
    // The window's node is named after the id in its data, not after the template's root, which is
    // called "Animated".
    EXPECT_EQ(content.Active().Find("UI/Windows canvas/A"), &Named("A")->GetNode());
    EXPECT_TRUE(Shown("A"));
    EXPECT_TRUE(Named("A")->IsFocus);
    EXPECT_EQ(controller->CurrentWindow(), Named("A"));
    EXPECT_EQ(Named("B"), nullptr);  // made on first use
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(WindowsControllerTest, CreatingAllWindowsWithTheFirstAlsoListedLogsOneDuplicate) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/a.json", "createAllWindows": true)"));
    // A is made as the first window and then met again in the list. The message says that id 'A'
    // is repeated in object 'a', the object being the asset named by its file.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Повторяющийся Id 'A' в объекте 'a'"}));
    EXPECT_TRUE(Shown("A"));
    EXPECT_FALSE(Shown("B"));
    EXPECT_FALSE(Shown("P"));
    // C is last in the list, so its existence shows that the duplicate did not stop the creation
    // of the windows after it.
    EXPECT_NE(Named("C"), nullptr);
}

TEST_F(WindowsControllerTest, ASecondWindowWithAnIdInUseIsRefusedAndTheFirstStays) {
    ASSERT_TRUE(Load(R"(, "createAllWindows": true)", R"("assets/a.json", "assets/a-again.json")"));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Повторяющийся Id 'A' в объекте 'a-again'"}));
    // The refused window leaves no node behind: one child on the canvas, not two.
    EXPECT_EQ(controller->CanvasInstance()->GetNode().GetChildCount(), 1u);
    EXPECT_NE(Named("A")->Animation(), nullptr);  // the animated one, made first
}

TEST_F(WindowsControllerTest, SwitchingWithoutClosingLeavesThePreviousWindowVisibleBelow) {
    ASSERT_TRUE(Load());
    controller->SetWindow(Data("a"), false);
    controller->SetWindow(Data("b"), false);
    EXPECT_TRUE(Shown("A"));
    EXPECT_TRUE(Shown("B"));
    EXPECT_FALSE(Named("A")->IsFocus);
    EXPECT_TRUE(Named("B")->IsFocus);
    // B has to come after A among the canvas's children to lie on top of it, as both stay visible.
    EXPECT_GT(Named("B")->GetNode().GetSiblingIndex(), Named("A")->GetNode().GetSiblingIndex());
    EXPECT_EQ(controller->LastWindow(), Named("B"));
}

TEST_F(WindowsControllerTest, SwitchingWithClosingWaitsForTheClosingAnimation) {
    ASSERT_TRUE(Load());
    controller->SetWindow(Data("a"), false);
    // Longer than the half-second opening, so A is at full scale when its close begins.
    Seconds(0.6f);
    controller->SetWindow(Data("b"), true);
    EXPECT_EQ(controller->CurrentWindow(), Named("B"));  // named at once
    // During the wait the two disagree on purpose: the current window is already B, while the last
    // window stays A until the switch completes and B is shown.
    EXPECT_EQ(controller->LastWindow(), Named("A"));
    Seconds(0.25f);
    EXPECT_TRUE(Shown("A"));  // still closing
    EXPECT_FALSE(Shown("B"));
    // The scale runs linearly from 1 to 0 in 0.5 seconds, so after 0.25 it is near 0.5. The limit
    // of 0.75 leaves room for frame steps.
    EXPECT_LT(Named("A")->GetNode().GetLocalScale().x, 0.75f);
    Seconds(0.35f);
    EXPECT_FALSE(Shown("A"));
    EXPECT_FALSE(Named("A")->IsFocus);
    EXPECT_TRUE(Shown("B"));
    EXPECT_TRUE(Named("B")->IsFocus);
    EXPECT_EQ(controller->LastWindow(), Named("B"));
}

TEST_F(WindowsControllerTest, SwitchingWithClosingAndNoPreviousWindowShowsAtOnce) {
    ASSERT_TRUE(Load());
    controller->SetWindow(Data("b"), true);
    EXPECT_TRUE(Shown("B"));
    controller->SetWindow(Data("b"), true);  // found in the dictionary, not made twice
    EXPECT_EQ(controller->CanvasInstance()->GetNode().GetChildCount(), 1u);
}

TEST_F(WindowsControllerTest, SwitchingToTheCurrentWindowWithClosingClosesItThenShowsItAgain) {
    ASSERT_TRUE(Load());
    controller->SetWindow(Data("a"), false);
    Seconds(0.6f);
    controller->SetWindow(Data("a"), true);
    Seconds(0.25f);
    EXPECT_LT(Named("A")->GetNode().GetLocalScale().x, 0.75f);  // closing
    Seconds(0.35f);
    // 0.6 seconds after the switch, the close has ended at 0.5 and the opening has run for about
    // 0.1, so A is active but still small.
    EXPECT_TRUE(Shown("A"));  // shown again, and opening
    EXPECT_TRUE(Named("A")->IsFocus);
    Seconds(0.6f);
    EXPECT_NEAR(Named("A")->GetNode().GetLocalScale().x, 1, 1e-4f);
}

// The tutorial's flow: a swipe closes the window, the end of the turn switches
// to the next one with closing. The closed window is hidden by then.
TEST_F(WindowsControllerTest, SwitchingWithClosingAfterTheLastWindowWasClosedShowsTheNextAtOnce) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/a.json")"));
    Seconds(0.6f);
    controller->CloseCurrentWindow(true);
    Seconds(0.6f);
    ASSERT_FALSE(Shown("A"));
    // A is still the last window at this point, though hidden. Waiting for a closing animation on
    // it would hold B back, so the switch must go straight to showing B.
    controller->SetWindow(Data("b"), true);
    EXPECT_TRUE(Shown("B"));
    EXPECT_FALSE(Shown("A"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(WindowsControllerTest, AWindowNeitherMadeNorListedIsReportedAndNothingChanges) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/a.json")"));
    controller->SetWindow(Data("unlisted"), true);
    // The message says that no window with id 'U' was found. Closing was asked for, yet A stays
    // open and current, so the lookup has to come before anything is closed.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), (std::vector<std::string>{"Не найдено окно с Id 'U'"}));
    EXPECT_EQ(controller->CurrentWindow(), Named("A"));
    EXPECT_TRUE(Shown("A"));
    EXPECT_EQ(Named("U"), nullptr);
}

TEST_F(WindowsControllerTest, ClosingWithNoCurrentWindowDoesNothing) {
    ASSERT_TRUE(Load());
    controller->CloseCurrentWindow(true);
    EXPECT_EQ(controller->CurrentWindow(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(WindowsControllerTest, ClosingHidesTheWindowOnceItsAnimationEnds) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/a.json")"));
    Seconds(0.6f);
    controller->CloseCurrentWindow(true);
    Seconds(0.25f);
    EXPECT_TRUE(Shown("A"));
    // Unlike a switch, which names the new window at once, a plain close keeps the current window
    // until the animation ends.
    EXPECT_EQ(controller->CurrentWindow(), Named("A"));
    Seconds(0.35f);
    EXPECT_FALSE(Shown("A"));
    EXPECT_FALSE(Named("A")->IsFocus);
    EXPECT_EQ(controller->CurrentWindow(), nullptr);
    EXPECT_EQ(controller->LastWindow(), Named("A"));  // left as it was
}

TEST_F(WindowsControllerTest, ClosingWithoutHidingKeepsTheWindowVisibleWithoutFocus) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/p.json")"));
    controller->CloseCurrentWindow(false);  // no animation: at once
    EXPECT_TRUE(Shown("P"));
    EXPECT_FALSE(Named("P")->IsFocus);
    EXPECT_EQ(controller->CurrentWindow(), nullptr);
}

// A window switched to while another was closing is not that close's to
// hide: the callback hides the window it closed and leaves the new one current.
TEST_F(WindowsControllerTest, TheCloseCallbackActsOnTheWindowItClosed) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/a.json")"));
    Seconds(0.6f);
    controller->CloseCurrentWindow(true);
    Seconds(0.2f);
    controller->SetWindow(Data("p"), false);  // P becomes current while A is still closing
    EXPECT_TRUE(Shown("P"));
    // 0.6 seconds after A's close began, so its callback has run. Had it acted on whatever window
    // is current, P would now be hidden and without focus.
    Seconds(0.4f);
    EXPECT_TRUE(Shown("P"));
    EXPECT_TRUE(Named("P")->IsFocus);
    EXPECT_FALSE(Shown("A"));
    EXPECT_FALSE(Named("A")->IsFocus);
    EXPECT_EQ(controller->CurrentWindow(), Named("P"));
}

// The tutorial after a turn that moves nothing: the turn ends while the
// window its swipe closed is still closing, and the switch to the next window
// (closing the last one) completes when that close ends.
TEST_F(WindowsControllerTest, ASwitchWithClosingDuringAClosePlaysTheCloseOnceAndShowsTheNextWindow) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/a.json")"));
    Seconds(0.6f);
    controller->CloseCurrentWindow(true);
    Seconds(0.2f);
    controller->SetWindow(Data("b"), true);
    EXPECT_TRUE(Named("A")->IsClosing());
    Seconds(0.2f);
    // 0.4 seconds into the first close the scale is near 0.2. A close restarted by the switch at
    // 0.2 would be near 0.6 and fail the limit.
    EXPECT_LT(Named("A")->GetNode().GetLocalScale().x, 0.3f) << "the close goes on, not over";
    Seconds(0.2f);  // the first close's half second is over
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(Shown("B"));
    EXPECT_TRUE(Named("B")->IsFocus);
    EXPECT_EQ(controller->CurrentWindow(), Named("B"));
    EXPECT_EQ(controller->LastWindow(), Named("B"));
    Seconds(1);
    EXPECT_TRUE(Shown("B")) << "nothing left over hides it later";
    EXPECT_EQ(controller->CurrentWindow(), Named("B"));
}

TEST_F(WindowsControllerTest, ASecondCloseOfAClosingWindowIsIgnored) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/a.json")"));
    Seconds(0.6f);
    controller->CloseCurrentWindow(true);
    Seconds(0.3f);
    controller->CloseCurrentWindow(true);
    Seconds(0.25f);
    // 0.55 seconds after the first close, which ended at 0.5. Had the second call started the half
    // second again at 0.3, A would be visible until 0.8.
    EXPECT_FALSE(Shown("A")) << "closed half a second after the first close";
    EXPECT_EQ(controller->CurrentWindow(), nullptr);
    EXPECT_FALSE(Named("A")->IsClosing());
}

TEST_F(WindowsControllerTest, AWindowDeactivatedDuringItsClosingWaitNeverCallsBack) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/a.json")"));
    Seconds(0.6f);
    controller->SetWindow(Data("b"), true);
    Seconds(0.2f);
    // Deactivating the node drops the pending wait along with the callback that would have shown
    // B.
    Named("A")->GetNode().SetActive(false);
    Seconds(1);
    EXPECT_FALSE(Shown("B"));  // the switch never completed
    EXPECT_EQ(controller->LastWindow(), Named("A"));
    // The switch named B as current when it began, and the last window moves on only at
    // completion, so an abandoned switch leaves current at B and last at A.
    EXPECT_EQ(controller->CurrentWindow(), Named("B"));
}

TEST_F(WindowsControllerTest, AClipWindowDrivesItsParameterAndClosesAfterRealTime) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/c.json")"));
    auto* animator = Named("C")->GetNode().GetComponent<Engine::AnimationStateController>();
    EXPECT_TRUE(animator->GetBool("IsOpen"));
    content.loop.Loop().Time().SetTimeScale(0);  // real time still passes
    controller->CloseCurrentWindow(true);
    EXPECT_FALSE(animator->GetBool("IsOpen"));
    // 24 frames must fall short of the half-second closeAnimTime and 36 must pass it, which holds
    // for frames between 1/72 and 1/48 of a second long.
    content.loop.Frames(24);
    EXPECT_TRUE(Shown("C"));
    content.loop.Frames(12);
    EXPECT_FALSE(Shown("C"));
}

TEST_F(WindowsControllerTest, ATweenAnimationWithoutTweensClosesAtOnce) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/e.json")", R"("assets/e.json")"));
    controller->CloseCurrentWindow(true);
    // Checked with no frame in between: the close has to finish inside the call.
    EXPECT_FALSE(Shown("E"));
    EXPECT_EQ(controller->CurrentWindow(), nullptr);
}

TEST_F(WindowsControllerTest, AnOpenWindowButtonSwitchesOnceUntilItIsEnabledAgain) {
    ASSERT_TRUE(Load(R"(, "firstWindowData": "assets/p.json")"));
    Engine::SceneNode* node = Named("P")->GetNode().CreateChild("Next");
    auto* button = node->AddComponent<Engine::Button>();
    auto* opener = node->AddComponent<OpenWindowButton>();
    opener->Set(const_cast<WindowData*>(&Data("b")), true, controller);
    // The opener was added before Set gave it a window, so the node is turned off and on to run
    // its enabling again with the window in place.
    node->SetActive(false);
    node->SetActive(true);  // enabled with its window set: interactable
    EXPECT_TRUE(button->IsInteractable());
    button->Click();
    EXPECT_FALSE(button->IsInteractable());
    // Both the hiding of P and the showing of B happen within Click, as P has no animation to wait
    // for.
    EXPECT_FALSE(Shown("P"));  // P closes at once
    EXPECT_TRUE(Shown("B"));
    EXPECT_TRUE(Named("B")->IsFocus);
}

}  // namespace
}  // namespace Kestrel::UserInterfaceManager
