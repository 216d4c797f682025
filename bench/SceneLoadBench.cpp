// Loading a level-sized scene file of 5,000 nodes (parse, build, read every
// field, resolve references, wire, wake) and copying a 5,000-node template
// at run time. One 60 Hz frame is 16.7 ms.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/Json.h"
#include "engine/data/Template.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace {

using namespace Kestrel;

// Roughly a board tile: a few tuning values, a colour, a reference and a binding.
class BenchTile : public Engine::Component {
public:
    int row = 0;
    int column = 0;
    float height = 0;
    Engine::Rgba color = Engine::Rgba::White();
    // In the file this is the id of the tile to the left, resolved to a component on load. Tiles
    // in column 0 have no such field and keep the empty handle.
    Engine::Handle<BenchTile> neighbour;
    Engine::BoundEvent onHit;
    void Shake() {}

    // These names are the keys that Board writes under "fields", and "Shake" is the operation its
    // bindings ask for, so a rename here has to be made there too.
    static void Describe(Engine::TypeDescription<BenchTile>& type) {
        type.Field("row", &BenchTile::row);
        type.Field("column", &BenchTile::column);
        type.Field("height", &BenchTile::height);
        type.Field("color", &BenchTile::color);
        type.Field("neighbour", &BenchTile::neighbour);
        type.Field("onHit", &BenchTile::onHit);
        type.Operation("Shake", &BenchTile::Shake);
    }
};

constexpr int kRows = 50;
constexpr int kColumns = 99;  // 50 rows of 1 + 99 nodes, plus the board: 5,001 nodes

// The underscore keeps ids unique: row 1, column 11 gives t1_11 and row 11, column 1 gives t11_1,
// where both would otherwise be t111.
std::string TileId(int row, int column) {
    std::string id(1, 't');
    id.append(std::to_string(row)).append(1, '_').append(std::to_string(column));
    return id;
}

// A board node with rows of tiles; every tile names its left neighbour and binds to it.
Engine::Json Board(bool asTemplate) {
    Engine::Json rows = Engine::Json::array();
    for (int r = 0; r < kRows; ++r) {
        Engine::Json tiles = Engine::Json::array();
        for (int c = 0; c < kColumns; ++c) {
            const std::string id = TileId(r, c);
            Engine::Json fields = {{"row", r}, {"column", c}, {"height", 0.25 * c}, {"color", {1, 0.5, 0.25, 1}}};
            // Column 0 has no left neighbour, so each row links 98 of its 99 tiles: 4,900
            // references and as many bindings over the 50 rows.
            if (c > 0) {
                const std::string left = TileId(r, c - 1);
                fields["neighbour"] = left;
                fields["onHit"] = Engine::Json::array({{{"target", left}, {"operation", "Shake"}}});
            }
            tiles.push_back(
                {{"name", "Tile"},
                 {"position", {c, 0, r}},
                 {"components", Engine::Json::array({{{"type", "BenchTile"}, {"id", id}, {"fields", fields}}})}});
        }
        rows.push_back({{"name", "Row"}, {"children", std::move(tiles)}});
    }
    Engine::Json board = {{"name", "Board"}, {"children", std::move(rows)}};
    // Both forms hold the same tree: a template has a single root object, a scene a list of root
    // nodes, here with one entry.
    if (asTemplate) return {{"format", 1}, {"template", std::move(board)}};
    return {{"format", 1}, {"nodes", Engine::Json::array({std::move(board)})}};
}

struct Content {
    Content()
        : library(loop, types, [this](const std::string& path) -> std::optional<std::string> {
              auto found = files.find(path);
              return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
          }) {
        // The tiles name their component type as text, so the type is registered before anything
        // is loaded.
        types.Register<BenchTile>();
        files["scenes/board.json"] = Board(false).dump();
        files["templates/board.json"] = Board(true).dump();
        library.AddScene("Board", "scenes/board.json");
    }

    // The order matters: the library is given the loop and the types and its reader uses the map,
    // so it is declared last, built after them and destroyed before them.
    std::map<std::string, std::string> files;
    Engine::FrameLoop loop;
    Engine::ComponentTypeRegistry types;
    Engine::ContentLibrary library;
};

void LoadSceneOf5000Nodes(benchmark::State& state) {
    Content content;
    for (auto _ : state) {
        if (!content.loop.LoadSceneNow("Board")) state.SkipWithError("the scene did not load");
        benchmark::DoNotOptimize(content.loop.ActiveScene().GetRootCount());
    }
    // 50 rows x (99 tiles + the row node) + the board = 5,001 nodes per iteration.
    state.SetItemsProcessed(state.iterations() * (kRows * (kColumns + 1) + 1));
}
BENCHMARK(LoadSceneOf5000Nodes)->Unit(benchmark::kMillisecond);

void InstantiateTemplateOf5000Nodes(benchmark::State& state) {
    Content content;
    // Loaded once, before the timed loop, so parsing the text is not part of the copying time.
    const Engine::Template* board = content.library.LoadTemplate("templates/board.json");
    if (!board) {
        state.SkipWithError("the template did not load");
        return;
    }
    Engine::SceneNode* parent = content.loop.ActiveScene().CreateNode("Parent");
    for (auto _ : state) {
        Engine::SceneNode* copy = board->Instantiate(*parent);
        // Removing the copy and stepping the loop are not timed. Each copy is destroyed before the
        // next is made, so they do not pile up under the parent.
        state.PauseTiming();
        content.loop.Destroy(copy);
        content.loop.StepFixed();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kRows * (kColumns + 1) + 1));
}
BENCHMARK(InstantiateTemplateOf5000Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
