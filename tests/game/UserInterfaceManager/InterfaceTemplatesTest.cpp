// The game's own interface content: the canvas template with its level label,
// buttons and FPS counter, and the tutorial's two instruction windows, loaded
// from content/ and opened and closed by a window controller.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TouchInput.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "game/UserInterfaceManager/TweenAnimationWindow.h"
#include "game/UserInterfaceManager/Window.h"
#include "game/UserInterfaceManager/WindowData.h"
#include "game/UserInterfaceManager/WindowsController.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/app/InstallerComponents.h"
#include "game/levels/LevelsComponents.h"
#include "game/support/InterfaceContent.h"
#include "support/TempDirectory.h"

namespace Kestrel::UserInterfaceManager {
namespace {

std::string ContentFile(const std::string& path) {
    std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class InterfaceTemplatesTest : public ::testing::Test {
protected:
    InterfaceTemplatesTest() {
        // The canvas carries the game's level label and buttons, which are
        // handed a level manager: here one that plays this scene alone.
        RegisterLevelsComponents(content.types);
        RegisterInstallerComponents(content.types);
        // The label reads the progress record: a new player's, in a directory of the test's own.
        GameSaver::SavePlatform::Use(saves.Path(), Engine::BuildFlags{true, false});
        for (const char* ui : {"templates/ui/canvas.json", "templates/ui/level-panel.json"})
            content.files[ui] = ContentFile(ui);
        for (const char* window : {"swipe", "exits", "blocking", "level-select", "settings"})
            for (const std::string folder : {"templates/ui/windows/", "assets/windows/"})
                content.files[folder + window + ".json"] = ContentFile(folder + window + ".json");
    }

    // A scene whose window controller uses the game's canvas and instruction windows.
    void Load(bool development) {
        content.loop.Loop().Flags().developmentBuild = development;
        ASSERT_TRUE(content.LoadScene(R"({"format": 1, "nodes": [
            {"name": "Context", "components": [
              {"type": "SceneContext", "fields": {"installers": ["managerInstaller"]}},
              {"type": "DevelopLevelManagerInstaller", "id": "managerInstaller",
               "fields": {"_manager": "manager", "isDevelopment": true}}]},
            {"name": "Level manager", "components": [{"type": "DevelopLevelManager", "id": "manager"}]},
            {"name": "UI", "components": [{"type": "WindowsController", "fields": {
              "canvas": "templates/ui/canvas.json",
              "windowsData": ["assets/windows/swipe.json", "assets/windows/exits.json",
                              "assets/windows/blocking.json",
                              "assets/windows/level-select.json", "assets/windows/settings.json"]}}]}]})"));
        controller = content.Find<WindowsController>("UI");
        content.loop.Frames(1);
        for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.message;
    }
    const WindowData& Data(const std::string& name) {
        return *content.library.LoadAsset<WindowData>("assets/windows/" + name + ".json");
    }
    Engine::SceneNode* Node(const std::string& path) { return content.Active().Find("UI/Canvas/" + path); }

    ~InterfaceTemplatesTest() override {
        GameSaver::GameSaverBase::ForgetEverything();
        GameSaver::SavePlatform::UseProgramDefaults();
    }

    Testing::TempDirectory saves;
    Engine::LogCapture log;
    Testing::InterfaceContent content;
    WindowsController* controller = nullptr;
};

TEST_F(InterfaceTemplatesTest, TheCanvasHoldsTheLabelAndTheButtonsInsideTheSafeArea) {
    content.loop.Loop().Screen().SetSize(1080, 2400);
    content.loop.Loop().Screen().SetSafeArea({0, 0, 1080, 2300});
    Load(false);
    content.loop.Frames(1);
    auto* label = Node("SafeArea/LevelLabel")->GetComponent<Engine::TextLabel>();
    // A new record has DisplayLevel 1, shown plus one.
    EXPECT_EQ(label->text, "Level 2");
    Engine::UiSystem::Of(content.loop.Loop()).Layout();
    const auto& restart = Node("SafeArea/RestartButton")->GetComponent<Engine::RectTransform>()->PixelRectangle();
    const auto& skip = Node("SafeArea/SkipButton")->GetComponent<Engine::RectTransform>()->PixelRectangle();
    // Below the 100-pixel notch, in the top corners.
    EXPECT_NEAR(restart.y + restart.height, 2300 - 40, 1e-2f);
    EXPECT_NEAR(restart.x, 40, 1e-2f);
    EXPECT_NEAR(skip.x + skip.width, 1080 - 40, 1e-2f);
    EXPECT_EQ(Node("SafeArea/RestartButton/Icon")->GetComponent<Engine::Image>()->sprite, "icon-restart");
    EXPECT_EQ(Node("SafeArea/SkipButton/Icon")->GetComponent<Engine::Image>()->sprite, "icon-skip");
}

TEST_F(InterfaceTemplatesTest, TheButtonsAreTappable) {
    Load(false);
    int restarts = 0;
    Node("SafeArea/RestartButton")->GetComponent<Engine::Button>()->onClick.Subscribe([&] { ++restarts; });
    Engine::TouchInput& input = content.loop.Loop().Input();
    input.Press({120, 1800});  // the middle of the restart button on the reference screen
    content.loop.Frames(1);
    input.Release({120, 1800});
    content.loop.Frames(1);
    EXPECT_EQ(restarts, 1);
}

// The buttons under the restart button open the level select and the
// settings; a settings toggle turns its setting over and says so.
TEST_F(InterfaceTemplatesTest, TheLevelSelectAndSettingsButtonsOpenTheirWindows) {
    Load(false);
    Engine::TouchInput& input = content.loop.Loop().Input();
    auto tap = [&](const std::string& path) {
        Engine::UiSystem::Of(content.loop.Loop()).Layout();
        const auto& area = Node(path)->GetComponent<Engine::RectTransform>()->PixelRectangle();
        const Engine::Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
        input.Press(centre);
        content.loop.Frames(1);
        input.Release(centre);
        content.loop.Frames(1);
    };
    tap("SafeArea/LevelSelectButton");
    ASSERT_NE(controller->Find("LevelSelect"), nullptr);
    EXPECT_TRUE(controller->Find("LevelSelect")->GetNode().IsActiveSelf());
    // Level files played alone offer no level to choose.
    EXPECT_EQ(Node("LevelSelect/Panel/Title")->GetComponent<Engine::TextLabel>()->text, "No levels to choose here");
    controller->CloseCurrentWindow(true);
    content.loop.Frames(1);
    EXPECT_FALSE(controller->Find("LevelSelect")->GetNode().IsActiveSelf());
    tap("SafeArea/SettingsButton");
    ASSERT_NE(controller->Find("Settings"), nullptr);
    auto* sound = Node("Settings/Panel/SoundToggle/Text")->GetComponent<Engine::TextLabel>();
    EXPECT_EQ(sound->text, "Sound: on");
    tap("Settings/Panel/SoundToggle");
    EXPECT_EQ(sound->text, "Sound: off");
    EXPECT_EQ(content.loop.Loop().Prefs().GetInt("sound", 1), 0);
}

TEST_F(InterfaceTemplatesTest, TheFPSCounterIsShownOnlyInDevelopmentBuilds) {
    Load(false);
    EXPECT_FALSE(Node("SafeArea/FPSCounter")->IsActiveSelf());
    Load(true);  // the scene again, now as a development build
    EXPECT_TRUE(Node("SafeArea/FPSCounter")->IsActiveSelf());
    content.loop.Frames(70);
    EXPECT_NE(Node("SafeArea/FPSCounter")->GetComponent<Engine::TextLabel>()->text.find(" FPS"), std::string::npos);
}

// Testers' level panel: a row of buttons at the foot of the screen, clear of
// the label and the top buttons, in development builds only.
TEST_F(InterfaceTemplatesTest, TheLevelPanelIsShownOnlyInDevelopmentBuilds) {
    content.loop.Loop().Screen().SetSize(1080, 1920);
    content.loop.Loop().Screen().SetSafeArea({0, 0, 1080, 1920});
    Load(false);
    EXPECT_FALSE(Node("SafeArea/LevelPanel")->IsActiveSelf());
    Load(true);
    ASSERT_TRUE(Node("SafeArea/LevelPanel")->IsActiveSelf());
    Engine::UiSystem::Of(content.loop.Loop()).Layout();
    const auto& fps = Node("SafeArea/FPSCounter")->GetComponent<Engine::RectTransform>()->PixelRectangle();
    float right = 0;
    for (const char* name : {"PrevLevelButton", "Level1Button", "Level10Button", "Level20Button", "Level30Button",
                             "Level40Button", "Level50Button", "Level60Button"}) {
        SCOPED_TRACE(name);
        Engine::SceneNode* node = Node(std::string("SafeArea/LevelPanel/") + name);
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->GetComponent<Engine::Button>(), nullptr);
        const auto& area = node->GetComponent<Engine::RectTransform>()->PixelRectangle();
        EXPECT_GE(area.x, 0);
        EXPECT_LE(area.x + area.width, 1080);
        EXPECT_GE(area.x, right) << "overlaps the button before it";
        EXPECT_GE(area.y, fps.y + fps.height) << "over the frame rate";
        EXPECT_LE(area.y + area.height, 1920 / 4) << "up in the board";
        right = area.x + area.width;
    }
}

// The tutorial's instructions: the swipe, exits by colour and direction,
// and what stops a car, each a panel of lines that fade in, the first two
// with a looping gesture.
TEST_F(InterfaceTemplatesTest, EachInstructionWindowOpensWithItsTextAndClosesWhenAsked) {
    Load(false);
    struct Expected {
        const char* asset;
        const char* id;
        std::vector<std::string> lines;
        const char* looping;  // a node that keeps moving, or nullptr
        std::size_t tweens;   // the panel's fade, the gestures, a fade per line
    };
    const Expected windows[] = {
        {"swipe", "Swipe", {"Swipe to drive:", "all cars slide together"}, "Panel/Hand", 5},
        {"exits", "Exits", {"A car leaves by the exit", "of its own colour,", "driving the arrows' way"}, "Panel/Arrow", 5},
        {"blocking", "Blocking", {"Fences and other cars", "stop a car.", "Empty the board!"}, nullptr, 4},
    };
    for (const Expected& e : windows) {
        SCOPED_TRACE(e.id);
        controller->SetWindow(Data(e.asset), true);
        content.loop.Seconds(1.5f);  // a closing window before it, if any, has finished
        Window* window = controller->Find(e.id);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->GetNode().IsActiveSelf());
        std::vector<std::string> lines;
        for (const auto* label : window->GetNode().GetComponentsInChildren<Engine::TextLabel>()) lines.push_back(label->text);
        EXPECT_EQ(lines, e.lines);
        auto* animation = window->GetNode().GetComponent<TweenAnimationWindow>();
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->Tweens().size(), e.tweens);
        if (e.looping) {
            auto* moving = window->GetNode().Find(e.looping)->GetComponent<Engine::RectTransform>();
            const Engine::Vec2 before = moving->anchoredPosition;
            content.loop.Seconds(0.3f);
            EXPECT_NE(moving->anchoredPosition, before);
        }
        controller->CloseCurrentWindow(true);
        content.loop.Seconds(1.5f);
        EXPECT_FALSE(window->GetNode().IsActiveSelf());  // its closing animation came to an end
        EXPECT_EQ(controller->CurrentWindow(), nullptr);
    }
}

}  // namespace
}  // namespace Kestrel::UserInterfaceManager
