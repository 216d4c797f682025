#pragma once

// LevelSceneBuilder: expands a level file into a running level scene.

#include <memory>
#include <optional>
#include <string>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/Json.h"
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
// The base scene's level manager sits on an inactive node: a level scene's
// manager is there for injection and never runs its own start-up.
// Holds the content library, so it must outlive the scenes it loads.
class LevelSceneBuilder {
public:
    static constexpr const char* kBaseScene = "scenes/level-base.json";
    static constexpr const char* kGroundTileTemplate = "templates/level/ground-tile.json";
    static constexpr const char* kExitTemplate = "templates/level/exit.json";
    static constexpr const char* kFenceTemplate = "templates/level/fence.json";
    static constexpr const char* kVehicleTemplate = "templates/level/vehicle.json";
    static constexpr const char* kInputFlag = "assets/input-flag.json";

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

    // The scene document of the level, from the base scene's document.
    static Engine::Json Expand(const LevelFile& level, Engine::Json base);

    static std::string CellName(const LevelFile& level, const Engine::Vec2i& cell);

private:
    bool Build(Engine::Scene& scene);
    std::optional<std::string> ReadContent(const std::string& path) const;
    bool AddFences(const LevelFile& level, Engine::Scene& scene);
    static void TurnVehicles(const LevelFile& level, Engine::Scene& scene);
    static void PlaceTrucks(const LevelFile& level, Engine::Scene& scene);
    LevelScene Collect(const LevelFile& level, Engine::Scene& scene);

    Engine::FrameLoop& _loop;
    std::string _contentRoot;
    AfterTheLevel _after;
    LevelFile _level;
    std::string _expanded;  // the scene document of _level
    Engine::ComponentTypeRegistry _types;
    std::unique_ptr<Engine::ContentLibrary> _library;
};

}  // namespace Kestrel
