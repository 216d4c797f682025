// The desktop window drawn off-screen with Mesa's software renderer: what
// is seen where on the picture, and play through SDL's own event queue.

#include "frontends/desktop/DesktopGame.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldTextLabel.h"
#include "frontends/gles/BoardPalette.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/app/Game.h"
#include "game/app/HintRequest.h"
#include "game/app/LevelPlaylist.h"
#include "support/TempDirectory.h"
#include "game/board/LevelFileReader.h"
#include "game/movement/MovableTile.h"
#include "game/feedback/VehicleColors.h"

namespace Kestrel::Frontends {
namespace {

using Engine::PngImage;
using Engine::Rgba;
using Engine::Vec2;
using Engine::Vec3;

constexpr float kFrame = 1.0f / 60;

std::string LevelPath(const std::string& name) { return std::string(KESTREL_SOURCE_DIR) + "/content/levels/" + name; }

// The centre of a cell at a height above the ground (row along z, column along x).
Vec3 CellPoint(int row, int column, float height) { return {column + 0.5f, height, row + 0.5f}; }
// The bonnet of a vehicle facing up on the cell, clear of its windows.
Vec3 BonnetPoint(int row, int column) { return {column + 0.5f, 0.2f, row + 0.82f}; }

// Same hue and saturation as the colour, whatever the light made of its
// brightness: the directions of the two RGB vectors nearly agree.
bool HasHueOf(const PngImage::Pixel& pixel, const Rgba& color) {
    const float r = pixel[0], g = pixel[1], b = pixel[2];
    const float length = std::sqrt(r * r + g * g + b * b);
    const float expected = std::sqrt(color.r * color.r + color.g * color.g + color.b * color.b);
    if (length < 20 || expected <= 0) return false;
    return (r * color.r + g * color.g + b * color.b) / (length * expected) > 0.99f;
}

// Pixels of the colour's hue within radius of a point of the picture.
int CountHue(const PngImage& image, Vec2 at, int radius, const Rgba& color) {
    int count = 0;
    for (int y = static_cast<int>(at.y) - radius; y <= static_cast<int>(at.y) + radius; ++y)
        for (int x = static_cast<int>(at.x) - radius; x <= static_cast<int>(at.x) + radius; ++x)
            if (x >= 0 && y >= 0 && x < image.Width() && y < image.Height() && HasHueOf(image.GetPixel(x, y), color))
                ++count;
    return count;
}

class DesktopGameTest : public ::testing::Test {
protected:
    // Opens the window off-screen on the level files; skips when no
    // OpenGL ES context can be made on this machine.
    void Open(std::vector<std::string> files) {
        std::vector<LevelFile> levels;
        for (const auto& file : files) levels.push_back(LevelFileReader::Read(LevelPath(file)));
        game = std::make_unique<DesktopGame>(
            std::make_unique<LevelPlaylist>(std::string(KESTREL_SOURCE_DIR) + "/content", std::move(levels)));
        OpenWindow();
    }
    // The whole game, for a new player whose progress lives in a directory of the test's own.
    void OpenGame(std::optional<std::filesystem::path> directory = std::nullopt) {
        Engine::DataDirectory::SetProgramChoice(directory.value_or(data.Path()));
        game = std::make_unique<DesktopGame>(std::make_unique<Game>(std::string(KESTREL_SOURCE_DIR) + "/content"));
        OpenWindow();
    }
    void TearDown() override {
        game.reset();
        Engine::DataDirectory::SetProgramChoice(std::nullopt);
    }
    void OpenWindow() {
        GlWindow::Options options;
        options.offscreen = true;
        const std::string error = game->Open(options);
        if (error.find("context") != std::string::npos || error.find("SDL") != std::string::npos)
            GTEST_SKIP() << "no OpenGL ES context can be created here: " << error;
        ASSERT_EQ(error, "");
        game->Step(kFrame);
    }

    PngImage Picture() {
        game->Draw();
        return game->Capture();
    }

    Vec2 Where(const Vec3& world) {
        const std::optional<Vec2> at = game->PictureOf(world);
        EXPECT_TRUE(at.has_value());
        return at.value_or(Vec2{-100, -100});
    }

    // Plays a turn to its end on the 60 Hz clock.
    void PlayTurn(MoveDirection direction) {
        game->Swipe(direction);
        RunTurn();
    }
    // Frames until the turn the input fed in has ended (at most 20 s).
    void RunTurn() {
        const int taken = game->Played().TurnsTaken();
        for (int frame = 0; frame < 60 * 20 && !(game->Played().TurnsTaken() > taken && game->IsSettled()); ++frame)
            game->Frame(kFrame);
    }
    // The level label the interface shows.
    std::string Label() { return game->Played().LevelLabel().value_or("no label"); }
    // The centre of the interface's button, in window units (origin top
    // left; the drawing has the same size off-screen).
    Vec2 ButtonCentre(const std::string& name) {
        const std::optional<OverlayRect> button = Drawn([&name](const Engine::UiDrawItem& item) {
            return item.kind == Engine::UiDrawItem::Kind::Image && item.node && item.node->GetName() == name;
        });
        EXPECT_TRUE(button.has_value()) << name;
        return button ? Vec2{button->x + button->width / 2, button->y + button->height / 2} : Vec2{-100, -100};
    }

    // One left-button drag of the mouse, in window units, through SDL's queue.
    static void PushDrag(Vec2 from, Vec2 to) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.x = static_cast<int>(from.x);
        event.button.y = static_cast<int>(from.y);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        for (int step = 1; step <= 4; ++step) {
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.state = SDL_BUTTON_LMASK;
            motion.motion.x = static_cast<int>(from.x + (to.x - from.x) * step / 4);
            motion.motion.y = static_cast<int>(from.y + (to.y - from.y) * step / 4);
            ASSERT_EQ(SDL_PushEvent(&motion), 1);
        }
        event.type = SDL_MOUSEBUTTONUP;
        event.button.state = SDL_RELEASED;
        event.button.x = static_cast<int>(to.x);
        event.button.y = static_cast<int>(to.y);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    // One finger's swipe on a touch screen, in shares of the window, through SDL's queue.
    static void PushFingerSwipe(Vec2 from, Vec2 to) {
        SDL_Event event{};
        event.type = SDL_FINGERDOWN;
        event.tfinger.x = from.x;
        event.tfinger.y = from.y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        event.type = SDL_FINGERMOTION;
        event.tfinger.x = (from.x + to.x) / 2;
        event.tfinger.y = (from.y + to.y) / 2;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        event.type = SDL_FINGERUP;
        event.tfinger.x = to.x;
        event.tfinger.y = to.y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    // The draw list item of the interface that a test looks for, in drawn pixels (origin top left).
    std::optional<OverlayRect> Drawn(const std::function<bool(const Engine::UiDrawItem&)>& wanted) {
        Engine::FrameLoop& loop = game->Loop();
        const float scale = static_cast<float>(game->Window().PixelHeight()) / loop.Screen().Height();
        for (const Engine::UiDrawItem& item : Engine::UiSystem::Of(loop).BuildDrawList().screen)
            if (wanted(item))
                return OverlayRect{item.rect.x * scale, game->Window().PixelHeight() - (item.rect.y + item.rect.height) * scale,
                                   item.rect.width * scale, item.rect.height * scale};
        return std::nullopt;
    }
    // Frames until the condition holds (at most `seconds` of play).
    bool PlayUntil(const std::function<bool()>& condition, float seconds) {
        for (float played = 0; played < seconds; played += kFrame) {
            if (condition()) return true;
            game->Frame(kFrame);
        }
        return condition();
    }

    Testing::TempDirectory data;
    std::unique_ptr<DesktopGame> game;
};

// First drive: red1 at [0, 0], red2 at [1, 2], a red exit to the right at [2, 3].
TEST_F(DesktopGameTest, DrawsEachVehicleInItsColourOnItsCellAndTheExitInItsColour) {
    Open({"01-first-drive.json"});
    const PngImage picture = Picture();
    const Rgba red = VehicleColor(ColorType::Red);
    EXPECT_GE(CountHue(picture, Where(BonnetPoint(0, 0)), 3, red), 10);
    EXPECT_GE(CountHue(picture, Where(BonnetPoint(1, 2)), 3, red), 10);
    EXPECT_GE(CountHue(picture, Where(CellPoint(2, 3, 0.02f)), 3, red), 10) << "the exit's arrow";
    EXPECT_EQ(CountHue(picture, Where(CellPoint(1, 0, 0.0f)), 3, red), 0) << "an empty cell";
}

// World items of the draw list stand in the 3D picture: sprites in their
// node's plane, 3D texts facing the camera, both hidden where the scene is
// in front of them.
TEST_F(DesktopGameTest, DrawsTheScenesSpritesAndTextsWhereTheyStandBehindWhatIsNearer) {
    Open({"01-first-drive.json"});
    Engine::Scene& scene = game->Played().ActiveScene();
    const Rgba magenta{0.8f, 0.1f, 0.9f, 1}, cyan{0.1f, 0.85f, 0.9f, 1};
    auto sprite = [&scene](const Vec3& at, const Rgba& color) {
        Engine::SceneNode* node = scene.CreateNode("Sign");
        node->SetPosition(at);
        node->SetLocalScale({0.6f, 0.6f, 0.6f});
        node->AddComponent<Engine::SpriteRenderer>()->color = color;
    };
    sprite(CellPoint(1, 0, 0.5f), magenta);
    sprite(CellPoint(0, 1, -0.6f), magenta);  // under the ground
    Engine::SceneNode* label = scene.CreateNode("Label");
    label->SetPosition(CellPoint(0, 3, 0.5f));
    auto* text = label->AddComponent<Engine::WorldTextLabel>();
    text->text = "\u25A0";  // a filled square
    text->color = cyan;
    text->fontSize = 0.8f;
    game->Step(kFrame);
    const PngImage picture = Picture();
    EXPECT_GE(CountHue(picture, Where(CellPoint(1, 0, 0.5f)), 3, magenta), 20) << "the sprite";
    EXPECT_EQ(CountHue(picture, Where(CellPoint(0, 1, -0.6f)), 3, magenta), 0) << "the sprite under the ground";
    EXPECT_GE(CountHue(picture, Where(CellPoint(0, 3, 0.5f)), 3, cyan), 20) << "the text";
    EXPECT_EQ(CountHue(picture, Where(CellPoint(2, 0, 0.0f)), 3, magenta), 0) << "a cell with no sprite";
}

// Fences and a train: a fence on the down side of [1, 3] and one on the left side of [0, 3].
TEST_F(DesktopGameTest, DrawsTheFenceBetweenTwoCells) {
    Open({"18-fences-and-a-train.json"});
    const PngImage picture = Picture();
    EXPECT_GE(CountHue(picture, Where({3.25f, 0.27f, 1.0f}), 2, BoardPalette::kFence), 3);
    EXPECT_EQ(CountHue(picture, Where({3.25f, 0.27f, 1.5f}), 2, BoardPalette::kFence), 0) << "inside the cell";
    EXPECT_EQ(CountHue(picture, Where({1.25f, 0.27f, 1.0f}), 2, BoardPalette::kFence), 0) << "no fence there";
}

// A level file gets the game's own interface: its label says which file of how many it is.
TEST_F(DesktopGameTest, WritesTheLevelLabelOfTheInterfaceInItsArea) {
    Open({"01-first-drive.json"});
    const PngImage picture = Picture();
    EXPECT_EQ(Label(), "Level 1 of 1");
    const std::optional<OverlayRect> label = Drawn(
        [](const Engine::UiDrawItem& item) { return item.kind == Engine::UiDrawItem::Kind::Text && item.text == "Level 1 of 1"; });
    ASSERT_TRUE(label.has_value());
    auto whitePixels = [&picture](const OverlayRect& area) {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const PngImage::Pixel p = picture.GetPixel(x, y);
                if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++count;
            }
        return count;
    };
    EXPECT_GT(whitePixels(*label), 200) << "the text \"Level 1 of 1\"";
    const OverlayRect below{label->x, label->y + 3 * label->height, label->width, label->height};
    EXPECT_EQ(whitePixels(below), 0) << "the sky below the label";
}

TEST_F(DesktopGameTest, AfterASwipeTheVehicleIsDrawnWhereItStopped) {
    Open({"01-first-drive.json"});
    PlayTurn(MoveDirection::Up);
    const PngImage picture = Picture();
    const Rgba red = VehicleColor(ColorType::Red);
    EXPECT_GE(CountHue(picture, Where(BonnetPoint(2, 0)), 3, red), 10) << "red1 slid up to the top row";
    EXPECT_EQ(CountHue(picture, Where(CellPoint(0, 0, 0.0f)), 3, red), 0) << "where red1 started";
}

TEST_F(DesktopGameTest, ALevelPlayedToTheEndShowsItsCelebration) {
    Open({"01-first-drive.json"});
    PlayTurn(MoveDirection::Up);
    game->Draw();
    EXPECT_LT(game->ParticlesDrawn(), 120u) << "smoke and hits only";
    PlayTurn(MoveDirection::Right);
    ASSERT_TRUE(game->Played().IsLevelComplete());
    for (int frame = 0; frame < 20; ++frame) game->Frame(kFrame);
    const PngImage picture = Picture();
    EXPECT_GE(game->ParticlesDrawn(), 120u) << "the celebration's two bursts of 60";
    const OverlayRect& banner = game->Hud().BannerArea();
    int confetti = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (!banner.Contains(x, picture.Height() - 1 - y) &&
                HasHueOf(picture.GetPixel(x, y), {0.941f, 0.894f, 0.259f, 1}))
                ++confetti;
    EXPECT_GT(confetti, 100) << "yellow confetti on the picture, beside the banner";
}

TEST_F(DesktopGameTest, MouseDragsThroughSdlsEventQueuePlayALevelToItsEnd) {
    Open({"01-first-drive.json"});
    const float w = static_cast<float>(game->Window().WindowWidth());
    const float h = static_cast<float>(game->Window().WindowHeight());
    const Vec2 centre{w / 2, h / 2};
    PushDrag(centre, {centre.x, centre.y - h * 0.3f});  // up: the window's y grows downwards
    RunTurn();
    EXPECT_EQ(game->Played().TurnsInScene(), 1);
    PushDrag(centre, {centre.x + w * 0.4f, centre.y});
    RunTurn();
    EXPECT_TRUE(game->Played().IsLevelComplete());
}

TEST_F(DesktopGameTest, FingerSwipesOnATouchScreenPlayALevelToItsEnd) {
    Open({"01-first-drive.json"});
    PushFingerSwipe({0.5f, 0.6f}, {0.5f, 0.2f});  // up
    RunTurn();
    EXPECT_EQ(game->Played().TurnsInScene(), 1);
    PushFingerSwipe({0.2f, 0.5f}, {0.8f, 0.5f});  // right
    RunTurn();
    EXPECT_TRUE(game->Played().IsLevelComplete());
}

TEST_F(DesktopGameTest, AResizedWindowIsDrawnAtItsNewSizeAndTouchesFollowIt) {
    Open({"01-first-drive.json"});
    SDL_SetWindowSize(game->Window().Handle(), 960, 540);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 960;
    resized.window.data2 = 540;
    ASSERT_EQ(SDL_PushEvent(&resized), 1);
    game->Frame(kFrame);
    const PngImage picture = Picture();
    EXPECT_EQ(picture.Width(), 960);
    EXPECT_EQ(picture.Height(), 540);
    // The engine's screen keeps the session's height and takes the window's shape.
    const Vec2 corner = game->ToTouch(960, 0);
    EXPECT_NEAR(corner.x, RunningGame::kScreenHeight * 960.0f / 540, 2);
    EXPECT_NEAR(corner.y, RunningGame::kScreenHeight, 0.5f);
    EXPECT_GE(CountHue(picture, Where(BonnetPoint(0, 0)), 3, VehicleColor(ColorType::Red)), 10);
}

TEST_F(DesktopGameTest, TappingTheRestartButtonStartsTheLevelAgain) {
    Open({"01-first-drive.json"});
    PlayTurn(MoveDirection::Up);
    ASSERT_EQ(game->Played().TurnsInScene(), 1);
    const int scenes = game->Played().ScenesShown();
    game->Draw();
    const Vec2 tap = ButtonCentre(RunningGame::kRestartButton);
    PushDrag(tap, tap);
    ASSERT_TRUE(PlayUntil([&] { return game->Played().ScenesShown() != scenes; }, 1)) << "the level loads anew";
    EXPECT_EQ(game->Played().TurnsInScene(), 0);
    const PngImage picture = Picture();
    EXPECT_GE(CountHue(picture, Where(BonnetPoint(0, 0)), 3, VehicleColor(ColorType::Red)), 10)
        << "red1 back on its first cell";
    EXPECT_EQ(Label(), "Level 1 of 1");
}

TEST_F(DesktopGameTest, TheSkipButtonOpensTheNextLevelAndADragOffItClicksNothing) {
    Open({"01-first-drive.json", "18-fences-and-a-train.json"});
    game->Draw();
    const Vec2 tap = ButtonCentre(RunningGame::kSkipButton);
    // Off the button, and too short for a swipe.
    PushDrag(tap, {tap.x - 70, tap.y});
    PlayUntil([] { return false; }, 0.5f);
    EXPECT_EQ(Label(), "Level 1 of 2");
    EXPECT_EQ(game->Played().TurnsInScene(), 0);
    PushDrag(tap, tap);
    ASSERT_TRUE(PlayUntil([&] { return Label() == "Level 2 of 2"; }, 1)) << Label();
    EXPECT_EQ(game->Played().LevelTitle(), "Fences and a train");
}

TEST_F(DesktopGameTest, TheHintButtonShowsTheNextSwipeOfAShortestSolution) {
    Open({"01-first-drive.json"});
    game->Draw();
    const OverlayRect& button = game->Hud().HintButtonArea();
    const Vec2 tap{button.x + button.width / 2, game->Window().PixelHeight() - (button.y + button.height / 2)};
    PushDrag(tap, tap);
    for (int frame = 0; frame < 30 && game->HintText().value_or("").find("swipe") == std::string::npos; ++frame)
        game->Frame(kFrame);
    ASSERT_TRUE(game->HintText().has_value());
    EXPECT_NE(game->HintText()->find("swipe Up"), std::string::npos) << *game->HintText();
    EXPECT_EQ(game->Played().TurnsInScene(), 0) << "the tap moved nothing";
}

// The first level's board after its first swipe (Up) needs Right. A hint
// asked for before that turn is over is for the board the turn leaves; once
// shown, a mouse drag's turn takes it away.
TEST_F(DesktopGameTest, AHintAskedForDuringATurnIsForTheBoardTheTurnLeavesAndADragTakesItAway) {
    struct Case {
        const char* name;
        bool askInTheSwipesFrame;
    };
    for (const Case& c : {Case{"asked in the frame of the swipe", true}, Case{"asked while sliding", false}}) {
        SCOPED_TRACE(c.name);
        Open({"01-first-drive.json"});
        bool hintForTheOldBoard = false;
        auto playUntil = [&](const std::function<bool()>& condition) {
            return PlayUntil([&] {
                hintForTheOldBoard |= game->HintText().value_or("").find("swipe Up") != std::string::npos;
                return condition();
            }, 10);
        };
        game->Swipe(MoveDirection::Up);
        if (!c.askInTheSwipesFrame) {
            ASSERT_TRUE(playUntil([&] { return game->Played().IsTurnRunning(); }));
        }
        game->AskForHint();
        EXPECT_EQ(game->HintText(), std::optional<std::string>(HintRequest::kLooking));
        ASSERT_TRUE(playUntil([&] { return game->HintText() == std::optional<std::string>("Hint: swipe Right, 1 to go"); }))
            << game->HintText().value_or("no hint");
        EXPECT_FALSE(hintForTheOldBoard);

        const float w = static_cast<float>(game->Window().WindowWidth());
        const float h = static_cast<float>(game->Window().WindowHeight());
        PushDrag({w / 2, h / 2}, {w * 0.9f, h / 2});  // right
        ASSERT_TRUE(playUntil([&] { return game->Played().TurnsInScene() == 2; }));
        EXPECT_EQ(game->HintText(), std::nullopt) << "the hint was for the board before the drag";
    }
}

// A level of the game whose scene cannot be built (its fences have no
// template) ends the window's game with the reason, instead of leaving the
// player on the finished level before it.
TEST_F(DesktopGameTest, ALevelOfTheGameThatCannotBeBuiltEndsTheGameSayingWhy) {
    std::filesystem::copy(std::string(KESTREL_SOURCE_DIR) + "/content", data / "content",
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(data / "content" / "templates" / "level" / "fence.json");
    {  // the tutorial plays on without fences
        const auto board = data / "content" / "tutorial" / "board.json";
        nlohmann::json tutorial = nlohmann::json::parse(std::ifstream(board));
        tutorial.erase("fences");
        std::ofstream(board) << tutorial.dump();
    }
    Engine::DataDirectory::SetProgramChoice(data / "saves");
    {
        Engine::LogCapture log;  // the refused scene is logged
        game = std::make_unique<DesktopGame>(std::make_unique<Game>((data / "content").string()));
        OpenWindow();
        RunningGame& played = game->Played();
        bool playing = true;
        auto playFor = [&](float seconds) {
            for (float at = 0; playing && at < seconds; at += kFrame) playing = game->Frame(kFrame);
        };
        playFor(2);
        for (MoveDirection swipe : {MoveDirection::Up, MoveDirection::Left, MoveDirection::Down, MoveDirection::Right,
                                    MoveDirection::Up, MoveDirection::Right}) {
            game->Swipe(swipe);  // the fenceless tutorial, then the first level
            playFor(4);
        }
        playFor(6);
        EXPECT_FALSE(playing) << "on " << played.ActiveScene().GetName();
        EXPECT_EQ(game->Failure(), played.Failure());
        EXPECT_NE(game->Failure().find("02-straight-out"), std::string::npos) << game->Failure();
        game.reset();
    }
    GameSaver::GameSaverBase::ForgetEverything();
    GameSaver::SavePlatform::UseProgramDefaults();
}

// A data directory the game cannot write to (a link to nowhere) is told in a
// strip at the bottom of the window while the game plays on, until its time is over.
TEST_F(DesktopGameTest, ProgressThatCannotBeSavedIsToldInAStripAtTheBottom) {
    std::filesystem::create_directory_symlink(data / "gone", data / "link");
    OpenGame(data / "link");
    ASSERT_TRUE(PlayUntil([&] { return game->Played().ActiveScene().GetName() == "Tutorial"; }, 2));
    ASSERT_FALSE(game->Played().Notices().empty());
    EXPECT_EQ(game->Played().Notices().back().text, "Progress could not be saved");
    // The strip's red and its light text, where the notice is drawn.
    auto noticePixels = [this](const PngImage& picture) {
        const OverlayRect& strip = game->Hud().NoticeArea(0);
        int red = 0, light = 0;
        for (int y = static_cast<int>(strip.y); y < static_cast<int>(strip.y + strip.height); ++y)
            for (int x = static_cast<int>(strip.x); x < static_cast<int>(strip.x + strip.width); ++x) {
                const PngImage::Pixel p = picture.GetPixel(x, picture.Height() - 1 - y);
                red += HasHueOf(p, {0.42f, 0.10f, 0.08f, 1}) ? 1 : 0;
                light += p[0] > 200 && p[1] > 180 && p[2] > 160 ? 1 : 0;
            }
        return std::pair{red, light};
    };
    const auto [red, light] = noticePixels(Picture());
    const OverlayRect& strip = game->Hud().NoticeArea(0);
    EXPECT_GT(red, strip.width * strip.height / 3) << "the strip";
    EXPECT_GT(light, 50) << "its text";
    PlayUntil([] { return false; }, static_cast<float>(PlayerNotices::kShownSeconds));
    ASSERT_TRUE(game->Played().Notices().empty());
    EXPECT_EQ(noticePixels(Picture()).first, 0) << "gone once its time is over";
    GameSaver::GameSaverBase::ForgetEverything();
    GameSaver::SavePlatform::UseProgramDefaults();
}

// The whole game: a new player's tutorial swiped by mouse drags, then level
// 1 with the interface's label, and its restart button tapped through the
// engine's touch routing.
TEST_F(DesktopGameTest, TheGameTakesANewPlayerThroughTheTutorialIntoLevelOneWhoseRestartButtonRestartsIt) {
    OpenGame();
    RunningGame& played = game->Played();
    ASSERT_TRUE(PlayUntil([&] { return played.ActiveScene().GetName() == "Tutorial"; }, 2));
    PlayUntil([] { return false; }, 1);  // the window opens and the board glides out of its way
    game->Draw();
    const std::optional<OverlayRect> panel = Drawn([](const Engine::UiDrawItem& item) { return item.sprite == "panel"; });
    ASSERT_TRUE(panel.has_value());
    const std::vector<MovableTile*> vehicles = played.ActiveScene().FindComponents<MovableTile>();
    ASSERT_FALSE(vehicles.empty());
    for (const MovableTile* vehicle : vehicles) {
        const Vec2 at = Where(vehicle->GetNode().GetPosition());
        EXPECT_FALSE(panel->Contains(at.x, at.y)) << "the tutorial's vehicle is drawn clear of its panel";
        EXPECT_GT(at.y, panel->y + panel->height);
    }
    const float w = static_cast<float>(game->Window().WindowWidth());
    const float h = static_cast<float>(game->Window().WindowHeight());
    const Vec2 centre{w / 2, h / 2};
    PushDrag(centre, {centre.x - w * 0.4f, centre.y});  // left
    ASSERT_TRUE(PlayUntil([&] { return played.TurnsTaken() == 1 && game->IsSettled(); }, 10));
    PushDrag(centre, {centre.x, centre.y + h * 0.3f});  // down
    ASSERT_TRUE(PlayUntil([&] { return played.TurnsTaken() == 2 && game->IsSettled(); }, 10));
    PushDrag(centre, {centre.x + w * 0.4f, centre.y});  // right
    ASSERT_TRUE(PlayUntil([&] { return played.LevelLabel() == std::optional<std::string>("Level 1"); }, 10))
        << "the tutorial's board is empty and the first level shows its label";

    const PngImage picture = Picture();
    const std::optional<OverlayRect> label =
        Drawn([](const Engine::UiDrawItem& item) { return item.kind == Engine::UiDrawItem::Kind::Text && item.text == "Level 1"; });
    ASSERT_TRUE(label.has_value());
    int white = 0;
    for (int y = static_cast<int>(label->y); y < static_cast<int>(label->y + label->height); ++y)
        for (int x = static_cast<int>(label->x); x < static_cast<int>(label->x + label->width); ++x) {
            const PngImage::Pixel p = picture.GetPixel(x, y);
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++white;
        }
    EXPECT_GT(white, 200) << "the text \"Level 1\" in the label's rectangle";

    PushDrag(centre, {centre.x, centre.y - h * 0.3f});  // up
    ASSERT_TRUE(PlayUntil([&] { return played.TurnsInScene() == 1 && game->IsSettled(); }, 10));
    const Engine::Scene* before = &played.ActiveScene();
    const std::optional<OverlayRect> restart = Drawn([](const Engine::UiDrawItem& item) {
        return item.kind == Engine::UiDrawItem::Kind::Image && item.node && item.node->GetName() == RunningGame::kRestartButton;
    });
    ASSERT_TRUE(restart.has_value());
    // Drawn pixels and window units are the same off-screen.
    const Vec2 tap{restart->x + restart->width / 2, restart->y + restart->height / 2};
    PushDrag(tap, tap);
    ASSERT_TRUE(PlayUntil([&] { return &played.ActiveScene() != before; }, 3)) << "the level loads anew";
    EXPECT_EQ(played.TurnsInScene(), 0);
    EXPECT_EQ(played.LevelLabel(), std::optional<std::string>("Level 1"));
}

}  // namespace
}  // namespace Kestrel::Frontends
