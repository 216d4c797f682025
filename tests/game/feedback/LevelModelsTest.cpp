// The game's own content: in a level scene every vehicle picks one of the
// four model templates, painted in its colour on its own material copy,
// the same way on every run; the seven colours stay far apart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneNode.h"
#include "game/app/LevelScene.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/board/LevelFileReader.h"
#include "game/feedback/RandomModelSelector.h"
#include "game/feedback/VehicleColors.h"
#include "game/movement/MovableTile.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

// One vehicle in each of the seven colours and a second red one, so the colour check meets the
// whole palette and two vehicles share a colour.
const char* const kLevel = R"({"format": 1, "name": "Paint check", "rows": 2, "columns": 7,
  "exits": [{"cell": [0, 6], "color": "Red", "direction": "Right", "places": 2}],
  "vehicles": [{"id": "r", "cell": [0, 0], "color": "Red", "facing": "Up"},
               {"id": "g", "cell": [0, 1], "color": "Green", "facing": "Up"},
               {"id": "b", "cell": [0, 2], "color": "Blue", "facing": "Up"},
               {"id": "y", "cell": [0, 3], "color": "Yellow", "facing": "Up"},
               {"id": "k", "cell": [1, 0], "color": "Black", "facing": "Up"},
               {"id": "w", "cell": [1, 1], "color": "White", "facing": "Up"},
               {"id": "p", "cell": [1, 2], "color": "Pink", "facing": "Up"},
               {"id": "r2", "cell": [1, 3], "color": "Red", "facing": "Right"}]})";

// The chosen model of each vehicle, in file order.
std::vector<std::string> LoadAndPick() {
    Testing::TestLoop loop;
    // Capturing starts before the load, so any message from loading or from the first frame fails
    // the test below.
    Engine::LogCapture log;
    LevelSceneBuilder builder{loop.Loop(), std::string(KESTREL_SOURCE_DIR) + "/content",
                              LevelSceneBuilder::AfterTheLevel::Nothing};
    LevelScene scene;
    EXPECT_EQ(builder.Load(LevelFileReader::Parse(kLevel, "paint-check.json"), scene), "");
    // Vehicles ask for their model in their first frame, so there is nothing to inspect before
    // this.
    loop.Frames(1);
    for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.message;
    std::vector<std::string> names;
    for (const auto& tile : scene.vehicles) {
        auto* selector = tile->GetNode().GetComponent<RandomModelSelector>();
        const Model* model = selector ? selector->Chosen() : nullptr;
        EXPECT_NE(model, nullptr);
        // Leaves the vehicle out instead of reading through null; the shorter list then also fails
        // the size check in the caller.
        if (!model) continue;
        names.push_back(model->GetNode().GetName());
        EXPECT_FALSE(tile->GetNode().Find("Pivot/Moving/Model/Placeholder")->IsActiveSelf());
        EXPECT_EQ(model->Material->color, VehicleColor(tile->ColorType())) << tile->GetNode().GetName();
        // Slot 1 is not painted. Without a copy of its own, the renderer still draws the material
        // that all users of the template share.
        EXPECT_EQ(model->Renderer->DrawnMaterial(1)->look, "glass") << "the glass stays shared";
        EXPECT_FALSE(model->Renderer->HasOwnMaterial(1));
    }
    return names;
}

TEST(LevelModelsTest, EveryVehicleWearsItsColourOnAModelThatIsTheSameOnEveryRun) {
    const std::vector<std::string> first = LoadAndPick();
    // Stops here on a short list, because two empty lists would compare equal and prove nothing.
    ASSERT_EQ(first.size(), 8u);
    // The second call builds a new loop and scene, so equal names mean that the choice follows
    // from the loop's starting state and not from what ran before.
    EXPECT_EQ(LoadAndPick(), first);
    for (const std::string& name : first)
        EXPECT_TRUE(name == "Car" || name == "Taxi" || name == "Van" || name == "Pickup") << name;
}

TEST(LevelModelsTest, TheSevenColoursStayApart) {
    const ColorType all[] = {ColorType::Red,   ColorType::Green, ColorType::Blue, ColorType::Yellow,
                             ColorType::Black, ColorType::White, ColorType::Pink};
    for (ColorType a : all)
        for (ColorType b : all) {
            if (a == b) continue;
            const Engine::Rgba x = VehicleColor(a), y = VehicleColor(b);
            // The sum of the channel differences, with alpha left out. It is 0 for equal colours
            // and 3 between pure black and pure white, so 0.4 is a modest minimum.
            const float distance = std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
            EXPECT_GT(distance, 0.4f) << Engine::EnumName(a) << " and " << Engine::EnumName(b);
        }
}

}  // namespace
}  // namespace Kestrel
