/*
 * Loads a small level of 3 rows by 4 columns through LevelSceneBuilder and checks the scene that
 * comes out: ground, fences, exit, vehicles, tuning and level manager. The fixture parses the
 * inline JSON, lets the builder fill a LevelScene and demands a silent log, so its tests only read
 * the result through mapBuilder and the vehicle list. The tests outside the fixture cover a scene
 * joining the whole game, a scene with nothing to follow the level, and a broken save settings
 * file.
 */
#include "game/app/LevelSceneBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/BoolEvent.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/LevelFileReader.h"
#include "game/board/MapBuilder.h"
#include "game/exits/EndGameHandler.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/ExitTile.h"
#include "game/UserInterfaceManager/WindowsController.h"
#include "game/levels/DevelopLevelManager.h"
#include "game/levels/LevelView.h"
#include "game/movement/MovableTile.h"
#include "support/TempDirectory.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Vec2i;
using Engine::Vec3;

// Row 0 at the bottom: the hole is the bottom-right cell, the exit the
// top-right one.
const char* const kLevel = R"({"format": 1, "name": "Expansion", "rows": 3, "columns": 4, "rampExits": true,
  "holes": [[0, 3]],
  "fences": [{"cell": [1, 1], "side": "Up"}, {"cell": [0, 0], "side": "Right"}, {"cell": [2, 3], "side": "Left"}],
  "exits": [{"cell": [2, 3], "color": "Blue", "direction": "Up"}],
  "vehicles": [{"id": "a", "cell": [0, 0], "color": "Red", "facing": "Right"},
               {"cell": [1, 2], "color": "Blue", "facing": "Down"}],
  "tuning": {"waitSeconds": 0.25}})";

// Compares by distance, since positions and forward vectors may carry float rounding; less than
// 0.0001 apart counts as equal.
bool Near(const Vec3& a, const Vec3& b) { return (a - b).Length() < 1e-4f; }

class LevelSceneBuilderTest : public ::testing::Test {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so no test goes on to
    // dereference a mapBuilder that was never built.
    void SetUp() override {
        level = LevelFileReader::Parse(kLevel, "expansion.json");
        ASSERT_EQ(builder.Load(level, scene), "");
        // Load may return no failure and still have logged something; each captured entry fails
        // the test, whatever its level. ADD_FAILURE does not leave the loop, so all messages are
        // reported at once.
        for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.message;
        ASSERT_TRUE(scene.mapBuilder);
    }
    // Takes {row, column} and gives null for a hole, so callers may dereference the result only
    // for cells that have ground.
    EnvironmentTile* TileAt(Vec2i cell) { return scene.mapBuilder->Cells()[cell].Tile.Get(); }

    // Members are built in this order and destroyed in reverse: the log listens before the loop
    // and builder exist, and the builder needs the loop it is given.
    Engine::LogCapture log;
    Testing::TestLoop loop;
    LevelSceneBuilder builder{loop.Loop(), std::string(KESTREL_SOURCE_DIR) + "/content"};
    LevelFile level;
    LevelScene scene;
};

TEST_F(LevelSceneBuilderTest, EveryCellButTheHolesGetsAGroundTileAtItsCentre) {
    EXPECT_EQ(scene.mapBuilder->RowCount(), 3);
    EXPECT_EQ(scene.mapBuilder->ColumnCount(), 4);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            EnvironmentTile* tile = TileAt({row, column});
            // The hole keeps its cell in the grid; only the tile is absent.
            if (row == 0 && column == 3) {
                EXPECT_EQ(tile, nullptr) << "the hole";
                continue;
            }
            ASSERT_NE(tile, nullptr) << row << ", " << column;
            // Cells are one unit wide, with columns along x and rows along z: the centre of row 2,
            // column 1 is (1.5, 0, 2.5).
            EXPECT_TRUE(Near(tile->GetNode().GetPosition(), {column + 0.5f, 0, row + 0.5f})) << row << ", " << column;
            EXPECT_EQ(tile->GetNode().GetParent()->GetName(), "Ground");
        }
    }
}

TEST_F(LevelSceneBuilderTest, FencesStandOnTheSideTheFileNames) {
    // The whole value is compared, so a second wall on the same tile would fail the test as well
    // as a missing one.
    EXPECT_EQ(TileAt({1, 1})->Walls(), static_cast<int>(Wall::Up));
    EXPECT_EQ(TileAt({0, 0})->Walls(), static_cast<int>(Wall::Right));
    EXPECT_EQ(TileAt({2, 3})->Walls(), static_cast<int>(Wall::Left));
    EXPECT_EQ(TileAt({1, 2})->Walls(), 0);
}

TEST_F(LevelSceneBuilderTest, TheExitCellCarriesTheExitWithItsColourAndDirection) {
    auto& exits = scene.mapBuilder->Exits();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].Position, (Vec2i{2, 3}));
    EXPECT_EQ(exits[0].ColorType, ColorType::Blue);
    EXPECT_EQ(exits[0].TargetMoveDirection, MoveDirection::Up);
    // Compares node addresses: the exit has to sit on the very node of the ground tile, not on one
    // of its own at the same place.
    EXPECT_EQ(&exits[0].Tile->GetNode(), &TileAt({2, 3})->GetNode());
}

TEST_F(LevelSceneBuilderTest, VehiclesAreNamedPlacedColouredAndFacedInFileOrder) {
    auto& vehicles = scene.mapBuilder->MovableObjects();
    ASSERT_EQ(vehicles.size(), 2u);
    ASSERT_EQ(scene.vehicles.size(), 2u);
    // The board and the scene each keep a list of vehicles; both must refer to the same objects in
    // the same order.
    EXPECT_EQ(vehicles[0].Tile, scene.vehicles[0]);
    EXPECT_EQ(vehicles[1].Tile, scene.vehicles[1]);

    MovableTile& a = *scene.vehicles[0];
    EXPECT_EQ(a.GetNode().GetName(), "a");
    EXPECT_EQ(a.Position(), (Vec2i{0, 0}));
    EXPECT_EQ(a.ColorType(), ColorType::Red);
    EXPECT_TRUE(Near(a.Forward(), {1, 0, 0}));

    MovableTile& second = *scene.vehicles[1];
    // The file gives this vehicle no id, so its name is made from its index in the file, counted
    // from 0.
    EXPECT_EQ(second.GetNode().GetName(), "vehicle1");
    EXPECT_EQ(second.Position(), (Vec2i{1, 2}));
    EXPECT_EQ(second.ColorType(), ColorType::Blue);
    // Down leads towards row 0, and rows grow along z, hence the negative z.
    EXPECT_TRUE(Near(second.Forward(), {0, 0, -1}));
    EXPECT_EQ(scene.mapBuilder->Cells()[(Vec2i{1, 2})].Movable, scene.vehicles[1]);
}

TEST_F(LevelSceneBuilderTest, TuningReachesTheHandlersAndTheInputFlagIsShared) {
    // 0.25 has an exact binary form, so plain equality holds after the conversion to float.
    EXPECT_EQ(scene.endGame->waitSeconds, 0.25f);
    ASSERT_TRUE(scene.input);
    EXPECT_TRUE(scene.input->IsActive());
}

// Played on its own, the scene's manager is its development manager, whose
// start-up loads nothing: the scene stays.
TEST_F(LevelSceneBuilderTest, TheLevelsOwnManagerIsTheDevelopmentOneAndItsStartUpLoadsNothing) {
    Engine::SceneNode* manager = loop.Scene().Find("Level manager");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsActiveSelf());
    EXPECT_NE(manager->GetComponent<DevelopLevelManager>(), nullptr);
    // Gives start-up code time to run. A load asked for there would either still be pending or
    // have replaced the scene, and the two checks below rule out both.
    loop.Frames(3);
    EXPECT_FALSE(loop.Loop().HasPendingLoad());
    EXPECT_EQ(&loop.Scene(), &scene.mapBuilder->GetNode().GetScene());
}

// The interface's label reads the player's record; a level played alone has
// none of it, so it never reads (or creates) the save file.
TEST_F(LevelSceneBuilderTest, ALevelPlayedAloneHasNoInterface) {
    loop.Frames(2);
    EXPECT_EQ(loop.Scene().FindComponent<UserInterfaceManager::WindowsController>(true), nullptr);
    EXPECT_EQ(loop.Scene().FindComponent<LevelView>(true), nullptr);
}

// As part of the game the development manager is off and registers nothing,
// so the scene's container asks the game's context for the manager.
TEST(LevelSceneBuilderJoinTheGame, SwitchesTheDevelopmentManagerOff) {
    Engine::Json document = Engine::Json::parse(R"({"format": 1, "nodes": [
      {"name": "Context", "components": [{"type": "DevelopLevelManagerInstaller", "id": "developManagerInstaller",
                                          "fields": {"isDevelopment": true}}]},
      {"name": "Level manager", "id": "levelManagerNode"}]})");
    LevelSceneBuilder::JoinTheGame(document);
    // The document is edited in place: the installer's flag turns from true to false, and the
    // manager's node, which had no "active" entry, gets one.
    EXPECT_EQ(document["nodes"][0]["components"][0]["fields"]["isDevelopment"], false);
    EXPECT_EQ(document["nodes"][1]["active"], false);
}

TEST(LevelSceneBuilderWithoutNextLevel, DropsTheLevelManagerOnceTheSceneIsWired) {
    Testing::TestLoop loop;
    LevelSceneBuilder builder(loop.Loop(), std::string(KESTREL_SOURCE_DIR) + "/content",
                              LevelSceneBuilder::AfterTheLevel::Nothing);
    LevelScene scene;
    ASSERT_EQ(builder.Load(LevelFileReader::Parse(kLevel, "expansion.json"), scene), "");
    // A frame passes before the lookup, so the test does not require the node to be gone by the
    // time Load returns.
    loop.Frames(1);
    EXPECT_EQ(loop.Scene().Find("Level manager"), nullptr);
    EXPECT_TRUE(scene.endGame);
}

}  // namespace
}  // namespace Kestrel

namespace Kestrel {
namespace {

// The save store asks for its settings by name; a fault in their file is
// told with the file's own path, which the player can find and mend.
TEST(LevelSceneBuilderSaveSettingsTest, AFaultInTheSaveSettingsNamesTheirFile) {
    Testing::TempDirectory folder;
    // The settings file is about to be broken, so the test works on a copy of the content.
    std::filesystem::copy(std::string(KESTREL_SOURCE_DIR) + "/content", folder / "content",
                          std::filesystem::copy_options::recursive);
    // The text ends after 23 characters, so the parser fails at column 24, as the expected message
    // says. The temporary stream closes at the end of the statement, which puts the text on disk
    // before the load.
    std::ofstream(folder / "content" / LevelSceneBuilder::kSaveSettingsAsset) << R"({"format": 1, "asset": )";
    Engine::FrameLoop loop;
    LevelSceneBuilder builder(loop, (folder / "content").string(), LevelSceneBuilder::AfterTheLevel::Nothing);
    Engine::LogCapture log;
    // No level is loaded here: constructing the builder is enough for the loop's assets to find
    // the settings by their resource name.
    EXPECT_EQ(loop.Assets().Load(LevelSceneBuilder::kSaveSettingsResource), nullptr);
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot load assets/GameSaverSettings.json: line 1, column 24: bad JSON"),
              std::string::npos)
        << errors[0];
}

}  // namespace
}  // namespace Kestrel
