#pragma once

// LevelSceneBuilder: expands a level file into a running level scene.

#include <memory>
#include <optional>
#include <string>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/Json.h"
#include "engine/data/JsonTree.h"
#include "engine/runtime/FrameLoop.h"
#include "game/app/LevelScene.h"
#include "game/board/LevelFile.h"

namespace Kestrel {

// Expands a level file into a level scene. The scene is the base scene
// (scenes/level-base.json: board, move handler, swipe detector, exit handler,
// end-of-level handler, installers, input flag) with a copy of a template per
// cell, exit, fence and vehicle (templates/level/*.json):
//   - a ground tile at world (column + 0.5, 0, row + 0.5) under the ground
//     parent for every cell that is no hole; an exit cell gets the exit
//     template instead, a ground tile that also carries the exit;
//   - a fence as a child of its cell's tile, half a cell towards its side;
//   - a vehicle named by its id under the board, its pivot turned to face,
//     its model selector given the paint of its colour;
//   - behind each exit its truck, with the level's places per container;
//   - rampExits, tuning written into the handlers' fields.
// Loading seeds the shared random generator, so the models (and sounds) a
// level picks are the same on every run.
// The base scene carries a development manager that replays the scene, the
// scene's level manager when it is played on its own (Load). A scene of the
// game (AddGameScene) switches it off and is handed the game's own manager.
// Holds the content library, so it must outlive the scenes it loads.
class LevelSceneBuilder {
public:
    static constexpr const char* kBaseScene = "scenes/level-base.json";
    static constexpr const char* kGroundTileTemplate = "templates/level/ground-tile.json";
    static constexpr const char* kExitTemplate = "templates/level/exit.json";
    static constexpr const char* kFenceTemplate = "templates/level/fence.json";
    static constexpr const char* kVehicleTemplate = "templates/level/vehicle.json";
    static constexpr const char* kInputFlag = "assets/input-flag.json";
    // The save store's settings, asked for by their resource name.
    static constexpr const char* kSaveSettingsResource = "GameSaverSettings";
    static constexpr const char* kSaveSettingsAsset = "assets/GameSaverSettings.json";

    // What follows the end of the level: the level manager's next level, or
    // nothing (headless tools, which must not touch the player's progress).
    enum class AfterTheLevel { NextLevel, Nothing };

    LevelSceneBuilder(Engine::FrameLoop& loop, std::string contentRoot,
                      AfterTheLevel after = AfterTheLevel::NextLevel);
    // Unloads the level first: the library must outlive the scene it built.
    ~LevelSceneBuilder();

    // Makes the level the loop's active scene at once (one level per builder). Answers the reason
    // when it cannot (the engine log tells the details).
    std::string Load(const LevelFile& level, LevelScene& scene);
    // The same on another base scene (the tutorial's).
    std::string LoadOnBase(const LevelFile& level, const std::string& basePath, LevelScene& scene);

    // The scene document of the level, from the base scene's document.
    static Engine::Json Expand(const LevelFile& level, Engine::Json base);

    static std::string CellName(const LevelFile& level, const Engine::Vec2i& cell);

    // Adds a scene of the game to the loop's scenes: when it loads, the level
    // file levelPath (under the content root) is read and expanded into the
    // base scene basePath, whose development manager is switched off. A file
    // that cannot be read or expanded is logged and the scene is refused.
    // Answers the build index.
    int AddGameScene(std::string name, std::string levelPath, std::string basePath = kBaseScene);
    // Why the scene AddGameScene would add cannot be built, or an empty
    // string: the level file and the base scene are read and the scene's
    // nodes are made once, unwired (the files it names stay loaded for the
    // real build), so a fault in the base (a key given twice, a wait past
    // the bounds, a sound it names that is missing) is found when the game
    // starts, named by its file, not when the player reaches the level.
    std::string CheckGameScene(const std::string& levelPath, const std::string& basePath = kBaseScene);
    // Adds a scene of a level file played on its own but with the game's
    // interface: the label, showing `label` after its "Level " (see
    // LevelView::Show), and the restart and skip buttons, whose clicks the
    // player of the scene acts on. The scene's level manager goes once the
    // scene is built, so the player's progress is never read or written;
    // where the loop's preferences mark a development machine ("isDevelopment"
    // 1, LevelManagerInstaller::SetDebug) it stays: the scene's development
    // manager, which writes nothing either, then answers the buttons and the
    // end of the level. Answers the build index.
    int AddLevelScene(std::string name, LevelFile level, std::string label);
    // The scene document of a level as part of the game.
    static void JoinTheGame(Engine::Json& document);
    // The scene document of a level played alone (Load): without the game's interface.
    static void PlayAlone(Engine::Json& document);

    // The level file of the scene built last: the scene being played once a load has happened.
    const LevelFile& BuiltLevel() const { return _level; }
    // The single instances of a scene built from the level, and its vehicles
    // in file order (an empty handle for one no longer under the board).
    LevelScene Collect(const LevelFile& level, Engine::Scene& scene);

    const std::string& ContentRoot() const { return _contentRoot; }
    Engine::ContentLibrary& Library() { return *_library; }
    Engine::ComponentTypeRegistry& Types() { return _types; }

private:
    bool Build(Engine::Scene& scene);
    // The expanded document built into the scene, then what a document
    // cannot say: the fences, the vehicles' facings, the trucks' places.
    bool Populate(const LevelFile& level, Engine::Scene& scene);
    bool BuildGameScene(Engine::Scene& scene, const std::string& levelPath, const std::string& basePath);
    bool BuildLevelScene(Engine::Scene& scene, const LevelFile& level, const std::string& label);
    // Throws DataError naming the file.
    std::optional<std::string> ReadContent(const std::string& path) const;
    // The base scene's document, held to what the expansion needs; throws DataError naming basePath.
    Engine::Json ReadBase(const std::string& basePath) const;
    // What the scene is for: the game's (JoinTheGame), a level played alone
    // (PlayAlone), a level file on its own with the game's interface, and
    // that under its development level manager.
    enum class Use { InTheGame, Alone, WithInterface, InDevelopment };
    // The scene document of the level on the base, for the next build; the
    // fault (file, place, reason) when there is one.
    std::string Expanded(const LevelFile& level, const std::string& basePath, Use use);
    bool AddFences(const LevelFile& level, Engine::Scene& scene);
    static void TurnVehicles(const LevelFile& level, Engine::Scene& scene);
    static void PlaceTrucks(const LevelFile& level, Engine::Scene& scene);

    Engine::FrameLoop& _loop;
    std::string _contentRoot;
    AfterTheLevel _after;
    LevelFile _level;
    Engine::JsonTree _expanded;  // the scene document of _level
    std::string _expandedName;   // the base scene it was expanded from
    Engine::ComponentTypeRegistry _types;
    std::unique_ptr<Engine::ContentLibrary> _library;
};

}  // namespace Kestrel
