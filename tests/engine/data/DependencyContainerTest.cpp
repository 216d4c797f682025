/*
 * Checks the order in which a scene's installers, injection and component hooks run, and the
 * errors given when a dependency cannot be met. Small components and installers write their steps
 * to one shared journal, which the tests compare with the expected list. Scenes are JSON texts put
 * in the fixture's files and then loaded: installers bind objects in a container, and initializers
 * receive them from it. The journal outlives a single test, so the fixture empties it before each
 * one.
 */
#include "engine/data/DependencyContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/data/Installer.h"
#include "engine/data/SceneContext.h"
#include "engine/data/TemplateRef.h"
#include "engine/scene/Scene.h"

namespace Kestrel::DataTesting {
namespace {

// What happened, in order, across the components of one test.
std::vector<std::string>& Journal() {
    // Being a function-local static, the list is created on first use and shared by the components
    // of all tests in this file.
    static std::vector<std::string> journal;
    return journal;
}

// Needs nothing itself and holds no data; the tests only compare its address to see which Grid was
// handed out.
class Grid : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<Grid>&) {}
};

class Map : public Engine::Component {
public:
    // Stays null until Initialize runs, so a null here after a load means that the map was never
    // injected.
    Grid* grid = nullptr;
    bool builtWithGrid = false;
    void Initialize(Grid* g) {
        grid = g;
        Journal().push_back("Map.Initialize");
    }
    // The parameter types of the registered method are the dependencies: Map asks for one Grid,
    // and without a registered one the scene is refused.
    static void Describe(Engine::TypeDescription<Map>& type) { type.Initializer(&Map::Initialize); }

protected:
    void OnCreated() override {
        // Taken inside the hook because a check at the end of the test would find grid set even if
        // injection had come after creation.
        builtWithGrid = grid != nullptr;
        Journal().push_back("Map.OnCreated");
    }
    void OnFirstFrame() override { Journal().push_back("Map.OnFirstFrame"); }
};

class Mover : public Engine::Component {
public:
    Grid* grid = nullptr;
    Map* map = nullptr;
    bool mapWasReady = false;
    void Initialize(Grid* g, Map* m) {
        grid = g;
        map = m;
        // Looks into the map at the moment it is handed over. It is true only if the map had been
        // injected before the mover, which is why the order of the two matters.
        mapWasReady = m->grid != nullptr;
        Journal().push_back("Mover.Initialize");
    }
    static void Describe(Engine::TypeDescription<Mover>& type) { type.Initializer(&Mover::Initialize); }

protected:
    void OnCreated() override { Journal().push_back("Mover.OnCreated"); }
};

class Window : public Engine::Component {
public:
    Grid* grid = nullptr;
    void Init(Grid* g) {
        grid = g;
        Journal().push_back("Window.Init");
    }
    // The initializer is given by pointer, so it may have another name than the Initialize of the
    // other components.
    static void Describe(Engine::TypeDescription<Window>& type) { type.Initializer(&Window::Init); }

protected:
    void OnCreated() override { Journal().push_back("Window.OnCreated"); }
};

class WindowController : public Engine::Component {
public:
    Engine::DependencyContainer* container = nullptr;
    Engine::TemplateRef<Window> windowPrefab;
    Window* window = nullptr;
    static void Describe(Engine::TypeDescription<WindowController>& type) {
        type.Field("windowPrefab", &WindowController::windowPrefab);
        // Injects straight into a field, without an initializer method. The container can be asked
        // for like this only in a scene that has a SceneContext.
        type.Inject(&WindowController::container);
    }

protected:
    void OnCreated() override {
        Journal().push_back("WindowController.OnCreated");
        // Uses the container in the creation hook, so the field must have been injected by then.
        // Passing this node makes the window its child.
        window = container->Instantiate(windowPrefab, &GetNode());
    }
};

class GridInstaller : public Engine::Installer {
public:
    // Filled from the id of a component in the scene text, such as "grid".
    Engine::Handle<Grid> _grid;
    void Install(Engine::DependencyContainer& container) override {
        Journal().push_back("GridInstaller.Install");
        container.Bind<Grid>(_grid.Get());
    }
    static void Describe(Engine::TypeDescription<GridInstaller>& type) { type.Field("_grid", &GridInstaller::_grid); }
};

class MapInstaller : public Engine::Installer {
public:
    Engine::Handle<Map> _map;
    void Install(Engine::DependencyContainer& container) override {
        Journal().push_back("MapInstaller.Install");
        // Bound on request, the map is injected when something asks for it. In the start order
        // test that is the mover, so Map.Initialize comes right before Mover.Initialize.
        container.Bind<Map>(_map.Get(), Engine::DependencyContainer::Resolution::OnRequest);
    }
    static void Describe(Engine::TypeDescription<MapInstaller>& type) { type.Field("_map", &MapInstaller::_map); }
};

class InterfaceInstaller : public Engine::Installer {
public:
    Engine::TemplateRef<WindowController> _controller;
    void Install(Engine::DependencyContainer& container) override {
        Journal().push_back("InterfaceInstaller.Install");
        // Makes the copy during the install step, and its hooks run before Instantiate returns.
        // The window it creates needs a Grid, so an installer that binds one has to come earlier
        // in the context's list.
        container.Bind<WindowController>(container.Instantiate(_controller));
    }
    static void Describe(Engine::TypeDescription<InterfaceInstaller>& type) {
        type.Field("_controller", &InterfaceInstaller::_controller);
    }
};

// Registers the map that lives in the persistent scene (one that outlives scene loads).
class KeeperInstaller : public Engine::Installer {
public:
    bool eager = true;
    void Install(Engine::DependencyContainer& container) override {
        // The map is not part of the scene being loaded, so it is looked up by type in the
        // persistent scene instead of coming from a field.
        auto* map = Loop().PersistentScene().FindComponent<Map>();
        container.Bind<Map>(map, eager ? Engine::DependencyContainer::Resolution::Eager
                                       : Engine::DependencyContainer::Resolution::OnRequest);
    }
    static void Describe(Engine::TypeDescription<KeeperInstaller>& type) {
        type.Field("eager", &KeeperInstaller::eager);
    }
};

// Scene text with the given installers in the context and the given extra nodes.
std::string SceneWith(const std::string& installers, const std::string& nodes = "") {
    // The mover stands before the map and the grid on purpose: wiring in plain document order
    // would hand it a map that has no grid yet. The installers text is pasted between the
    // brackets, so it must be quoted ids separated by commas, and their order is the install
    // order. Installer components that are not listed do not install anything.
    return R"({"format": 1, "nodes": [
        {"name": "Context", "components": [{"type": "SceneContext", "fields": {"installers": [)" +
           installers +
           R"(]}}]},
        {"name": "Mover", "components": [{"type": "Mover", "id": "mover"}]},
        {"name": "Map", "components": [{"type": "Map", "id": "map"}]},
        {"name": "Grid", "components": [{"type": "Grid", "id": "grid"}]},
        {"name": "Installers", "components": [
            {"type": "GridInstaller", "id": "gridInstaller", "fields": {"_grid": "grid"}},
            {"type": "GridInstaller", "id": "secondGridInstaller", "fields": {"_grid": "grid"}},
            {"type": "MapInstaller", "id": "mapInstaller", "fields": {"_map": "map"}},
            {"type": "InterfaceInstaller", "id": "interfaceInstaller",
             "fields": {"_controller": "templates/controller.json"}}]})" +
           nodes + "]}";
}

class DependencyContainerTest : public ContentFixture {
protected:
    DependencyContainerTest() {
        Journal().clear();
        types.Register<Grid>();
        types.Register<Map>();
        types.Register<Mover>();
        types.Register<Window>();
        types.Register<WindowController>();
        types.Register<GridInstaller>();
        types.Register<MapInstaller>();
        types.Register<InterfaceInstaller>();
        types.Register<KeeperInstaller>();
        // The two templates form a chain: the controller's windowPrefab names the window file, so
        // one controller copy leads to one window.
        files["templates/window.json"] = R"({"format": 1, "template": {"name": "Window",
            "components": [{"type": "Window"}]}})";
        files["templates/controller.json"] = R"({"format": 1, "template": {"name": "Controller",
            "components": [{"type": "WindowController", "fields": {"windowPrefab": "templates/window.json"}}]}})";
    }
};

TEST_F(DependencyContainerTest, ASceneStartsInTheOrderInstallInjectResolveCreateFirstFrame) {
    files["scenes/s.json"] = SceneWith(R"("gridInstaller", "interfaceInstaller", "mapInstaller")");
    ASSERT_TRUE(Load("scenes/s.json"));
    // Gives the first-frame hook its chance to run, as the journal is expected to end with it.
    loop.Frames(1);

    // The whole list is compared, so a missing, extra or repeated step fails too. Injection
    // follows the dependencies, map before mover, while the creation hooks follow the order of the
    // nodes in the scene text, mover before map.
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "GridInstaller.Install",
                             "InterfaceInstaller.Install",
                             // the controller copy wakes inside the install step and makes its window,
                             // which is injected with what the installers before registered
                             "WindowController.OnCreated",
                             "Window.Init",
                             "Window.OnCreated",
                             "MapInstaller.Install",
                             // the map is injected before it is handed to the mover
                             "Map.Initialize",
                             "Mover.Initialize",
                             "Mover.OnCreated",
                             "Map.OnCreated",
                             "Map.OnFirstFrame",
                         }));
    auto* map = Find<Map>("Map");
    auto* mover = Find<Mover>("Mover");
    auto* grid = Find<Grid>("Grid");
    EXPECT_TRUE(map->builtWithGrid);
    EXPECT_TRUE(mover->mapWasReady);
    EXPECT_EQ(mover->map, map);
    EXPECT_EQ(mover->grid, grid);
    EXPECT_EQ(map->grid, grid);  // two requests, one object

    // The controller was copied from a template by an installer and has no node in the scene text,
    // so it is found by type.
    auto* controller = Active().FindComponent<WindowController>();
    ASSERT_NE(controller, nullptr);
    // The controller must hold the context's own container, not another one, since it goes on
    // using it after the load.
    EXPECT_EQ(controller->container, Find<Engine::SceneContext>("Context")->Container());
    ASSERT_NE(controller->window, nullptr);
    EXPECT_EQ(controller->window->GetNode().GetParent(), &controller->GetNode());
    EXPECT_EQ(controller->window->grid, grid);
}

TEST_F(DependencyContainerTest, CopiesInstantiatedLaterAreInjectedBeforeTheirHooksRun) {
    files["scenes/s.json"] = SceneWith(R"("gridInstaller", "interfaceInstaller", "mapInstaller")");
    ASSERT_TRUE(Load("scenes/s.json"));
    // Drops the steps of the load, which include the first window's, so that only those of the
    // second copy are compared.
    Journal().clear();
    auto* controller = Active().FindComponent<WindowController>();
    // No frame is run before the checks: the copy has to be injected and created by the time
    // Instantiate returns.
    Window* second = controller->container->Instantiate(controller->windowPrefab, &controller->GetNode());
    EXPECT_EQ(second->grid, Find<Grid>("Grid"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Window.Init", "Window.OnCreated"}));
}

TEST_F(DependencyContainerTest, AnEagerRegistrationOutsideTheSceneIsInjectedAndAnUnrequestedOneIsNot) {
    for (bool eager : {true, false}) {
        SCOPED_TRACE(eager ? "eager" : "on request");
        // This map is made in code and lies outside the scene to be loaded, so it can get a grid
        // only through the binding that KeeperInstaller makes.
        Engine::SceneNode* keeperNode = loop.Loop().PersistentScene().CreateNode("Keeper");
        auto* keeper = keeperNode->AddComponent<Map>();
        // Nothing in this scene asks for a Map, which leaves the eager flag as the only thing that
        // decides whether the keeper is injected.
        files["scenes/keeper.json"] = std::string(R"({"format": 1, "nodes": [
            {"name": "Context", "components": [{"type": "SceneContext", "fields": {"installers": ["grid", "keeper"]}}]},
            {"name": "Grid", "components": [{"type": "Grid", "id": "theGrid"},
                                            {"type": "GridInstaller", "id": "grid", "fields": {"_grid": "theGrid"}},
                                            {"type": "KeeperInstaller", "id": "keeper", "fields": {"eager": )") +
                                      (eager ? "true" : "false") + "}}]}]}";
        ASSERT_TRUE(Load("scenes/keeper.json"));
        EXPECT_EQ(keeper->grid, eager ? Find<Grid>("Grid") : nullptr);
        // The keeper has to be gone before the next round, or the installer's search by type could
        // find the old map instead of the new one.
        loop.Loop().Destroy(keeperNode);
        loop.Frames(1);
    }
}

// The game's own context, built once into the persistent scene, registers
// what outlives scene loads; every scene built afterwards may ask for it,
// and a scene that registers the type itself is handed its own.
TEST_F(DependencyContainerTest, TheGamesContextInThePersistentSceneServesEveryLaterScene) {
    files["scenes/game.json"] = R"({"format": 1, "nodes": [
        {"name": "Game", "components": [{"type": "SceneContext", "fields": {"installers": ["grid"]}},
                                        {"type": "Grid", "id": "theGrid"},
                                        {"type": "GridInstaller", "id": "grid", "fields": {"_grid": "theGrid"}}]}]})";
    ASSERT_TRUE(library.BuildPersistentScene("scenes/game.json"));
    // The pointer is kept across the loads below, which works because the persistent scene
    // outlives them.
    Grid* shared = loop.Loop().PersistentScene().FindComponent<Grid>();
    ASSERT_NE(shared, nullptr);

    // The level has a Grid of its own but lists no installer that binds it, so the request falls
    // back to the game's. Without the game's context the same scene text is refused, as the first
    // wiring case shows.
    files["scenes/level.json"] = SceneWith(R"("mapInstaller")");
    ASSERT_TRUE(Load("scenes/level.json", "Level 1"));
    EXPECT_EQ(Find<Mover>("Mover")->grid, shared);
    EXPECT_EQ(Find<Map>("Map")->grid, shared);

    ASSERT_TRUE(Load("scenes/level.json", "Level 2"));  // a later scene is served the same one
    EXPECT_EQ(Find<Mover>("Mover")->grid, shared);

    // Binding Grid here is no double registration although the game's context has bound one
    // already; the scene's own binding wins.
    files["scenes/own.json"] = SceneWith(R"("gridInstaller", "mapInstaller")");
    ASSERT_TRUE(Load("scenes/own.json", "Own grid"));
    EXPECT_EQ(Find<Mover>("Mover")->grid, Find<Grid>("Grid"));
    EXPECT_NE(Find<Grid>("Grid"), shared);
}

struct WiringCase {
    const char* title;
    std::string scene;
    // Holds only the messages particular to the case; the test adds the closing line that every
    // refused load logs.
    std::vector<std::string> errors;
    // Makes the test framework print the title instead of the raw contents of the struct.
    friend void PrintTo(const WiringCase& c, std::ostream* out) { *out << c.title; }
};

// Deriving from the other fixture gives each case the registered types, the templates and an empty
// journal.
class WiringErrorTest : public DependencyContainerTest, public ::testing::WithParamInterface<WiringCase> {};

TEST_P(WiringErrorTest, IsReportedNamingTheSceneAndTheComponentAndTheSceneIsRefused) {
    files["scenes/s.json"] = GetParam().scene;
    Engine::LogCapture log;
    EXPECT_FALSE(Load("scenes/s.json", "Level 3"));
    std::vector<std::string> expected = GetParam().errors;
    expected.push_back("Scene Level 3 could not be loaded");
    // Compares all errors in order, so the wiring may neither stop at the first fault it finds nor
    // log one twice.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), expected);
    // No scene was loaded before, so the active name stays empty when this one is refused.
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "");
    // A wiring error has to be found before creation hooks run, so that no component wakes with
    // its dependencies missing.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Mover.OnCreated"), 0);
}

// In the first case one absent binding gives two errors, one for each component that needs the
// Grid. In the second the installer that comes too late is the one reported, by its node name and
// type.
INSTANTIATE_TEST_SUITE_P(
    Wiring, WiringErrorTest,
    ::testing::Values(
        WiringCase{"collaborator nobody registered",
                   SceneWith(R"("mapInstaller")"),
                   {"Wiring error in scene Level 3: Mover (Mover) needs a Grid, which no installer registered",
                    "Wiring error in scene Level 3: Map (Map) needs a Grid, which no installer registered"}},
        WiringCase{"type registered twice",
                   SceneWith(R"("gridInstaller", "mapInstaller", "secondGridInstaller")"),
                   {"Wiring error in scene Level 3: Installers (GridInstaller) registers Grid, which is already "
                    "registered"}},
        WiringCase{"no scene context",
                   R"({"format": 1, "nodes": [{"name": "Map", "components": [{"type": "Map"}]}]})",
                   {"Wiring error in scene Level 3: Map (Map) needs a Grid, which no installer registered"}},
        // Without a context the container does not outlive the wiring: handing it out would leave a
        // pointer to nothing.
        WiringCase{"the container asked for without a scene context",
                   R"({"format": 1, "nodes": [{"name": "UI", "components": [{"type": "WindowController"}]}]})",
                   {"Wiring error in scene Level 3: UI (WindowController) needs a DependencyContainer, which no "
                    "installer registered"}}),
    [](const ::testing::TestParamInfo<WiringCase>& info) {
        // Test names may not contain spaces, so only letters and digits are kept: "no scene
        // context" becomes "nosceneconcontext".
        std::string name;
        // The cast below is needed because isalnum is undefined for negative values, which a plain
        // char can have.
        for (char c : std::string(info.param.title))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

}  // namespace
}  // namespace Kestrel::DataTesting
