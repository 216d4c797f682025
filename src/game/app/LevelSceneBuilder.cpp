#include "game/app/LevelSceneBuilder.h"


#include "engine/platform/RandomGenerator.h"
#include "engine/core/Log.h"
#include "engine/data/BuildLimits.h"
#include "engine/data/ClassName.h"
#include "engine/data/DataError.h"
#include "engine/data/DependencyContainer.h"
#include "engine/data/JsonDocumentParser.h"
#include "engine/data/JsonPointer.h"
#include "engine/data/EnumNames.h"
#include "engine/data/SceneContext.h"
#include "engine/data/Template.h"
#include "engine/math/Quat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/app/GameTypes.h"
#include "game/app/LevelManagerInstaller.h"
#include "engine/assets/BoolEvent.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"
#include "game/board/MapBuilder.h"
#include "game/exits/EndGameHandler.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/TruckPlace.h"
#include "game/feedback/RandomModelSelector.h"
#include "game/feedback/VehicleColors.h"
#include "game/levels/LevelView.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"
#include "game/movement/SwipeDetector.h"


namespace Kestrel {

namespace {

using Engine::Json;
using Engine::Vec2i;
using Engine::Vec3;

constexpr const char* kInterfaceInstallerId = "interfaceInstaller";
constexpr const char* kSceneName = "Level";
constexpr const char* kUnloadedSceneName = "No level";
constexpr const char* kLevelManagerNode = "Level manager";
// The shared random generator's seed at the start of every level.
constexpr std::uint32_t kLevelSeed = 20261224;

Json WorldPosition(const Vec2i& cell) { return Json::array({cell.y + 0.5, 0, cell.x + 0.5}); }

template <class E>
Json Name(E value) {
    return std::string(Engine::EnumName(value));
}

// The first node (depth first) or component of the document with this id.
Json* FindById(Json& nodes, std::string_view id, std::string_view list) {
    for (auto& node : nodes) {
        if (list == "nodes" && node.value("id", "") == id) return &node;
        if (list == "components" && node.contains("components"))
            for (auto& component : node["components"])
                if (component.value("id", "") == id) return &component;
        if (node.contains("children"))
            if (Json* found = FindById(node["children"], id, list)) return found;
    }
    return nullptr;
}

// The caller names the base scene.
Json& Require(Json* found, std::string_view id) {
    if (!found) throw Engine::DataError("", "has no id \"" + std::string(id) + "\", which the level needs");
    return *found;
}

// Calls visit(node, its pointer) for every node of the document, without
// recursion; refuses nodes nested deeper than a build allows, so that the
// walks of the expansion (which recurse) stay shallow.
template <class Visit>
void EachNode(const Json& document, Visit&& visit) {
    const Json* roots = document.is_object() && document.contains("nodes") ? &document["nodes"] : nullptr;
    if (!roots || !roots->is_array()) throw Engine::DataError("/nodes", "expected an array of nodes");
    struct Open {
        const Json* nodes;
        Engine::JsonPointer where;
    };
    std::vector<Open> open{{roots, Engine::JsonPointer() / "nodes"}};
    while (!open.empty()) {
        Open top = std::move(open.back());
        open.pop_back();
        for (std::size_t i = 0; i < top.nodes->size(); ++i) {
            const Json& node = (*top.nodes)[i];
            const Engine::JsonPointer where = top.where / i;
            visit(node, where);
            if (!node.is_object() || !node.contains("children") || !node["children"].is_array()) continue;
            if (open.size() + 1 >= static_cast<std::size_t>(Engine::BuildLimits::kMaxDepth))
                throw Engine::DataError(where.Text(), "nodes are nested more than " +
                                                          std::to_string(Engine::BuildLimits::kMaxDepth) + " deep");
            open.push_back({&node["children"], where / "children"});
        }
    }
}

// The tuning a level may leave to its base scene is held to the level
// files' bounds: a base's end-of-level wait of 3e38 s would leave the
// finished board on the screen for good.
void CheckBaseTuning(const Json& document) {
    struct Tuned {
        std::string_view component;
        std::string_view field;
        bool mayBeZero;
    };
    static constexpr Tuned kTuned[] = {{"moveHandler", "_travelTime", false},
                                       {"moveHandler", "_awaitTime", true},
                                       {"endGame", "waitSeconds", true}};
    EachNode(document, [](const Json& node, const Engine::JsonPointer& where) {
        if (!node.is_object() || !node.contains("components") || !node["components"].is_array()) return;
        const Json& components = node["components"];
        for (std::size_t i = 0; i < components.size(); ++i) {
            const Json& component = components[i];
            if (!component.is_object() || !component.contains("fields") || !component["fields"].is_object()) continue;
            const Json& fields = component["fields"];
            for (const Tuned& tuned : kTuned)
                if (component.value("id", "") == tuned.component && fields.contains(tuned.field))
                    LevelFileReader::ReadSeconds(fields[std::string(tuned.field)],
                                                 where / "components" / i / "fields" / tuned.field, tuned.mayBeZero);
        }
    });
}

Json& Fields(Json& nodes, std::string_view componentId) {
    Json& component = Require(FindById(nodes, componentId, "components"), componentId);
    return component["fields"];
}

Json& Children(Json& nodes, std::string_view nodeId) {
    Json& node = Require(FindById(nodes, nodeId, "nodes"), nodeId);
    if (!node.contains("children")) node["children"] = Json::array();
    return node["children"];
}

const LevelFile::Exit* ExitAt(const LevelFile& level, const Vec2i& cell) {
    for (const auto& exit : level.exits)
        if (exit.cell == cell) return &exit;
    return nullptr;
}

Json GroundNode(const LevelFile& level, const Vec2i& cell) {
    Json node = {{"name", LevelSceneBuilder::CellName(level, cell)}, {"position", WorldPosition(cell)}};
    if (const auto* exit = ExitAt(level, cell)) {
        node["template"] = LevelSceneBuilder::kExitTemplate;
        node["overrides"] = {{"exit", {{"TargetColor", Name(exit->color)}, {"ExitDirection", Name(exit->direction)}}}};
    } else {
        node["template"] = LevelSceneBuilder::kGroundTileTemplate;
    }
    return node;
}

Json VehicleNode(const LevelFile::Vehicle& vehicle) {
    return {{"template", LevelSceneBuilder::kVehicleTemplate},
            {"name", vehicle.id},
            {"position", WorldPosition(vehicle.cell)},
            {"overrides", {{"vehicle", {{"_colorType", Name(vehicle.color)}}}}}};
}

void WriteTuning(const LevelFile& level, Json& nodes) {
    Json& move = Fields(nodes, "moveHandler");
    move["_isExitOnRamp"] = level.rampExits;
    if (level.tuning.travelTime) move["_travelTime"] = *level.tuning.travelTime;
    if (level.tuning.awaitTime) move["_awaitTime"] = *level.tuning.awaitTime;
    Fields(nodes, "exitHandler")["_isExitRamp"] = level.rampExits;
    // The wait before the next scene is the end-of-level handler's, or in a
    // base without one (the tutorial's) the tutorial's own.
    if (level.tuning.waitSeconds) {
        Json* waiting = FindById(nodes, "endGame", "components");
        if (!waiting) waiting = FindById(nodes, "tutorial", "components");
        Require(waiting, "endGame")["fields"]["waitSeconds"] = *level.tuning.waitSeconds;
    }
}

// Half a cell from the tile's centre towards the side; the tile reads the
// side back from there when the board is built.
Vec3 FenceOffset(Wall side) {
    switch (side) {
        case Wall::Up: return {0, 0, 0.5f};
        case Wall::Down: return {0, 0, -0.5f};
        case Wall::Right: return {0.5f, 0, 0};
        case Wall::Left: return {-0.5f, 0, 0};
        default: return {};
    }
}

// Degrees about the up axis that turn the pivot's forward (+z) to face.
float Yaw(MoveDirection facing) {
    switch (facing) {
        case MoveDirection::Right: return 90;
        case MoveDirection::Down: return 180;
        case MoveDirection::Left: return -90;
        default: return 0;
    }
}

std::string GroundPath(const LevelFile& level, const Vec2i& cell) {
    return "Board/Ground/" + LevelSceneBuilder::CellName(level, cell);
}

}  // namespace

LevelSceneBuilder::LevelSceneBuilder(Engine::FrameLoop& loop, std::string contentRoot, AfterTheLevel after)
    : _loop(loop), _contentRoot(std::move(contentRoot)), _after(after) {
    RegisterGameTypes(_types);
    _library = std::make_unique<Engine::ContentLibrary>(
        _loop, _types, [this](const std::string& path) { return ReadContent(path); });
    // The save store asks for its settings by name, as a build resource.
    _library->Alias(kSaveSettingsResource, kSaveSettingsAsset);
}

LevelSceneBuilder::~LevelSceneBuilder() {
    if (_loop.ActiveSceneName() != kSceneName) return;
    _loop.Scenes().Add(kUnloadedSceneName, [](Engine::Scene&) { return true; });
    _loop.LoadSceneNow(kUnloadedSceneName);
}

std::string LevelSceneBuilder::CellName(const LevelFile& level, const Vec2i& cell) {
    return std::string(ExitAt(level, cell) ? "Exit " : "Tile ") + std::to_string(cell.x) + " " +
           std::to_string(cell.y);
}

std::optional<std::string> LevelSceneBuilder::ReadContent(const std::string& path) const {
    // Read as every content file is: a FIFO, a device or a huge file is refused unread.
    return Engine::ContentLibrary::ReadFile(_contentRoot, path);
}

Json LevelSceneBuilder::Expand(const LevelFile& level, Json base) {
    Json& nodes = base["nodes"];
    Json& ground = Children(nodes, "ground");
    for (int row = 0; row < level.rows; ++row)
        for (int column = 0; column < level.columns; ++column)
            if (!level.IsHole({row, column})) ground.push_back(GroundNode(level, {row, column}));
    Json& vehicles = Children(nodes, "vehicles");
    for (const auto& vehicle : level.vehicles) vehicles.push_back(VehicleNode(vehicle));
    WriteTuning(level, nodes);
    return base;
}

void LevelSceneBuilder::JoinTheGame(Json& document) {
    Json& nodes = document["nodes"];
    if (Json* installer = FindById(nodes, "developManagerInstaller", "components"))
        (*installer)["fields"]["isDevelopment"] = false;
    if (Json* manager = FindById(nodes, "levelManagerNode", "nodes")) (*manager)["active"] = false;
}

// The interface's label and buttons belong to the game: the label reads the
// player's progress record, which a level played alone must not touch (not
// even create), and the tools that play alone draw and drive their own.
void LevelSceneBuilder::PlayAlone(Json& document) {
    constexpr std::string_view sceneContext = Engine::ClassName<Engine::SceneContext>();
    Json& nodes = document["nodes"];
    for (auto& node : nodes) {
        if (!node.contains("components")) continue;
        for (auto& component : node["components"]) {
            if (component.value("type", "") != sceneContext || !component.contains("fields")) continue;
            Json& installers = component["fields"]["installers"];
            for (auto it = installers.begin(); it != installers.end();)
                it = *it == kInterfaceInstallerId ? installers.erase(it) : it + 1;
        }
        auto& components = node["components"];
        for (auto it = components.begin(); it != components.end();)
            it = it->value("id", "") == kInterfaceInstallerId ? components.erase(it) : it + 1;
    }
}

int LevelSceneBuilder::AddGameScene(std::string name, std::string levelPath, std::string basePath) {
    return _loop.Scenes().Add(std::move(name), [this, levelPath, basePath](Engine::Scene& target) {
        return BuildGameScene(target, levelPath, basePath);
    });
}

Json LevelSceneBuilder::ReadBase(const std::string& basePath) const {
    try {
        std::optional<std::string> text = ReadContent(basePath);
        if (!text) throw Engine::DataError("", "no such content file");
        // Our parser, as for every content file: bounded, without recursion,
        // and a key given twice or bytes after the document are refused.
        Json document = Engine::JsonDocumentParser::Parse(*text);
        CheckBaseTuning(document);
        return document;
    } catch (Engine::DataError& fault) {
        if (fault.file.empty()) fault.file = basePath;
        throw;
    }
}

std::string LevelSceneBuilder::Expanded(const LevelFile& level, const std::string& basePath, Use use) {
    try {
        Json document = Expand(level, ReadBase(basePath));
        if (use == Use::Alone) PlayAlone(document);
        if (use == Use::InTheGame) JoinTheGame(document);
        if (use == Use::InDevelopment)
            if (Json* installer = FindById(document["nodes"], "developManagerInstaller", "components"))
                (*installer)["fields"]["isDevelopment"] = true;
        // Handed to the library as it is: no text to write and parse again.
        _expanded.Assign(document);
        _expandedName = basePath;
    } catch (Engine::DataError& fault) {
        return Engine::DataError::Located(fault.file.empty() ? basePath : fault.file, fault.where, fault.what());
    }
    return {};
}

std::string LevelSceneBuilder::CheckGameScene(const std::string& levelPath, const std::string& basePath) {
    LevelFile level;
    try {
        level = LevelFileReader::Read(_contentRoot + "/" + levelPath);
    } catch (const LevelFileError& error) {
        return error.what();
    }
    if (std::string refusal = Expanded(level, basePath, Use::InTheGame); !refusal.empty()) return refusal;
    return _library->CheckSceneDocument(_expandedName, _expanded);
}

bool LevelSceneBuilder::BuildGameScene(Engine::Scene& scene, const std::string& levelPath,
                                       const std::string& basePath) {
    LevelFile level;
    try {
        level = LevelFileReader::Read(_contentRoot + "/" + levelPath);
    } catch (const LevelFileError& error) {
        Engine::Log::Error("Scene {0} cannot be built: {1}", scene.GetName(), std::string(error.what()));
        return false;
    }
    if (std::string refusal = Expanded(level, basePath, Use::InTheGame); !refusal.empty()) {
        Engine::Log::Error("Scene {0} cannot be built: {1}", scene.GetName(), refusal);
        return false;
    }
    // A scene refused leaves the one before it playing, and that one's level built.
    if (!Populate(level, scene)) return false;
    _level = std::move(level);
    return true;
}

int LevelSceneBuilder::AddLevelScene(std::string name, LevelFile level, std::string label) {
    return _loop.Scenes().Add(std::move(name), [this, level = std::move(level), label = std::move(label)](
                                                   Engine::Scene& target) { return BuildLevelScene(target, level, label); });
}

bool LevelSceneBuilder::BuildLevelScene(Engine::Scene& scene, const LevelFile& level, const std::string& label) {
    const bool development = _loop.Prefs().GetInt(LevelManagerInstaller::kDevelopmentKey) == 1;
    if (std::string refusal = Expanded(level, kBaseScene, development ? Use::InDevelopment : Use::WithInterface);
        !refusal.empty()) {
        Engine::Log::Error("Scene {0} cannot be built: {1}", scene.GetName(), refusal);
        return false;
    }
    // The same level plays the same way on every run (see Load).
    _loop.Random().Seed(kLevelSeed);
    if (!Populate(level, scene)) return false;
    if (!development)
        if (Engine::SceneNode* manager = scene.Find(kLevelManagerNode)) _loop.Destroy(manager);
    // Before the first frame, so the label never reads the player's progress.
    for (LevelView* view : scene.FindComponents<LevelView>(/*includeInactive=*/true)) view->Show(label);
    _level = level;
    return true;
}

std::string LevelSceneBuilder::Load(const LevelFile& level, LevelScene& scene) {
    return LoadOnBase(level, kBaseScene, scene);
}

std::string LevelSceneBuilder::LoadOnBase(const LevelFile& level, const std::string& basePath, LevelScene& scene) {
    if (std::string refusal = Expanded(level, basePath, Use::Alone); !refusal.empty()) return refusal;
    _level = level;
    // Models and sounds are drawn from the shared generator: the same level
    // plays the same way on every run.
    _loop.Random().Seed(kLevelSeed);
    _loop.Scenes().Add(kSceneName, [this](Engine::Scene& target) { return Build(target); });
    Engine::LogCapture log;  // what went wrong is logged where it went wrong
    if (!_loop.LoadSceneNow(kSceneName)) {
        std::string failure = "the level scene could not be built";
        const char* separator = ": ";
        for (const std::string& error : log.Messages(Engine::LogLevel::Error)) {
            failure.append(separator).append(error);
            separator = "; ";
        }
        return failure;
    }
    scene = Collect(level, _loop.ActiveScene());
    return {};
}

bool LevelSceneBuilder::Populate(const LevelFile& level, Engine::Scene& scene) {
    // Faults are named by the base scene's file: the expansion only appends
    // nodes and sets fields, so every place of the base is the same in both.
    if (!_library->BuildSceneDocument(scene, _expandedName, _expanded) || !AddFences(level, scene)) return false;
    TurnVehicles(level, scene);
    PlaceTrucks(level, scene);
    return true;
}

bool LevelSceneBuilder::Build(Engine::Scene& scene) {
    if (!Populate(_level, scene)) return false;
    // Every component has its collaborators now; without the manager the
    // end-of-level handler ends the level and requests nothing.
    if (_after == AfterTheLevel::Nothing)
        if (Engine::SceneNode* manager = scene.Find(kLevelManagerNode)) _loop.Destroy(manager);
    return true;
}

// Scene documents cannot add children to a template copy, so the fences are
// copied here, while the scene still holds its hooks: they are in place
// before the board is built and injected like everything else.
bool LevelSceneBuilder::AddFences(const LevelFile& level, Engine::Scene& scene) {
    if (level.fences.empty()) return true;
    const Engine::Template* fence = _library->LoadTemplate(kFenceTemplate);
    auto* context = scene.FindComponent<Engine::SceneContext>(true);
    if (!fence || !context || !context->Container()) return false;
    for (const auto& wall : level.fences) {
        Engine::SceneNode* tile = scene.Find(GroundPath(level, wall.cell));
        if (!tile) return false;
        Engine::SceneNode* copy = fence->Instantiate(*tile);
        copy->SetLocalPosition(FenceOffset(wall.side));
        context->Container()->InjectTree(*copy);
    }
    return true;
}

void LevelSceneBuilder::TurnVehicles(const LevelFile& level, Engine::Scene& scene) {
    for (const auto& vehicle : level.vehicles) {
        Engine::SceneNode* node = scene.Find("Board/Vehicles/" + vehicle.id);
        auto* tile = node ? node->GetComponent<MovableTile>() : nullptr;
        if (tile && tile->PivotRotation()) tile->PivotRotation()->SetLocalEulerAngles({0, Yaw(vehicle.facing), 0});
        // The paint of the vehicle's colour, for the model it picks at its first frame.
        if (auto* selector = node ? node->GetComponent<RandomModelSelector>() : nullptr)
            selector->SetMainColor(VehicleColor(vehicle.color));
    }
}

// The truck stands behind its exit, one cell further in the exit's
// direction (outside the board) and turned away from the board; its
// container gets the level's number of places, one cell apart.
void LevelSceneBuilder::PlaceTrucks(const LevelFile& level, Engine::Scene& scene) {
    for (const auto& exit : level.exits) {
        Engine::SceneNode* tile = scene.Find(GroundPath(level, exit.cell));
        Engine::SceneNode* truck = tile ? tile->Find("Truck") : nullptr;
        Engine::SceneNode* container = truck ? truck->Find("Container") : nullptr;
        if (!container) continue;
        const Engine::Quat away = Engine::Quat::Euler(0, Yaw(exit.direction), 0);
        truck->SetLocalRotation(away);
        truck->SetLocalPosition(away * Vec3::Forward());
        for (int index = 0; index < exit.places; ++index) {
            Engine::SceneNode* place = container->CreateChild("Place " + std::to_string(index));
            place->SetLocalPosition({0, 0, static_cast<float>(index)});
            place->AddComponent<TruckPlace>()->Index = index;
        }
    }
}

LevelScene LevelSceneBuilder::Collect(const LevelFile& level, Engine::Scene& scene) {
    LevelScene found;
    found.mapBuilder = scene.FindComponent<MapBuilder>();
    found.moveHandler = scene.FindComponent<MoveHandler>();
    found.swipe = scene.FindComponent<SwipeDetector>();
    found.exitHandler = scene.FindComponent<ExitHandler>();
    found.endGame = scene.FindComponent<EndGameHandler>();
    found.input = _library->LoadAsset<Engine::BoolEvent>(kInputFlag);
    for (const auto& vehicle : level.vehicles) {
        Engine::SceneNode* node = scene.Find("Board/Vehicles/" + vehicle.id);
        found.vehicles.push_back(node ? node->GetComponent<MovableTile>() : nullptr);
    }
    return found;
}

}  // namespace Kestrel
