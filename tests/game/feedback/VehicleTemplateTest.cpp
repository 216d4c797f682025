// The game's vehicle and exit templates, played through a level scene
// expanded from a level file.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/app/LevelScene.h"
#include "engine/assets/BoolEvent.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/MapBuilder.h"
#include "game/board/LevelFileReader.h"
#include "game/exits/TruckContainer.h"
#include "game/exits/TruckPlaceManager.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"
#include "support/MathAssertions.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Vec2i;
using Engine::Vec3;
using Testing::Near;

// A 2 x 4 board: "a" faces Up in the bottom-left cell, "b" faces Right in
// the top-left one; the red exit at the bottom right takes vehicles moving
// Right into a truck of two places per container.
const char* const kLevel = R"({"format": 1, "name": "Template check", "rows": 2, "columns": 4,
  "exits": [{"cell": [0, 3], "color": "Red", "direction": "Right", "places": 2}],
  "vehicles": [{"id": "a", "cell": [0, 0], "color": "Red", "facing": "Up"},
               {"id": "b", "cell": [1, 0], "color": "Blue", "facing": "Right"}]})";

class VehicleTemplateTest : public ::testing::Test {
protected:
    // Loading returns an error text, empty on success. Any message logged while loading also fails
    // the test. The work is done here rather than in the constructor because a fatal assertion
    // needs a function it can return from, and a failure here keeps the test body from running on
    // a half-built scene.
    void SetUp() override {
        ASSERT_EQ(builder.Load(LevelFileReader::Parse(kLevel, "template-check.json"), scene), "");
        for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.message;
        loop.Frames(1);
        scene.moveHandler->onStartMoving.Subscribe([this](MoveDirection) { started = loop.Loop().Time().Time(); });
    }

    // Seconds from the swipe until the vehicles start to travel.
    double TurningWait(MoveDirection direction, Vec2i screen) {
        // -1 marks that the move has not started yet, and is set before the swipe in case the
        // event is raised during the call. The loop below has no time limit, so use this with
        // swipes that do lead to onStartMoving.
        started = -1;
        const double swiped = loop.Loop().Time().Time();
        scene.moveHandler->HandleSwipe(screen, direction);
        while (started < 0) loop.Frames(1);
        return started - swiped;
    }

    // Runs at least one frame, then waits for both conditions: movement must be over and input
    // active again before another swipe makes sense.
    void UntilTheTurnIsOver() {
        do loop.Frames(1);
        while (scene.moveHandler->IsMoving || !scene.input->IsActive());
    }

    // The index follows the order in the level file: 0 is "a" and 1 is "b". The vehicle must still
    // exist, as the pointer is dereferenced unchecked.
    MovableTile& Vehicle(int index) { return *scene.vehicles[index].Get(); }

    // Declared first, so capturing has begun before the loop and builder exist. The loop in turn
    // must precede the builder, whose initialiser uses it.
    Engine::LogCapture log;
    Testing::TestLoop loop;
    LevelSceneBuilder builder{loop.Loop(), std::string(KESTREL_SOURCE_DIR) + "/content",
                              LevelSceneBuilder::AfterTheLevel::Nothing};
    LevelScene scene;
    double started = -1;
};

TEST_F(VehicleTemplateTest, ATurnWaitsForTheDriftOnlyWhenAVehicleTurned) {
    // Up: "a" faces Up already and "b" above it cannot move; nobody turns.
    EXPECT_LT(TurningWait(MoveDirection::Up, {0, 1}), 1.0 / 60 + 1e-6);
    UntilTheTurnIsOver();
    // Right: "a" lies across the move and drift-turns first.
    const double wait = TurningWait(MoveDirection::Right, {1, 0});
    // The drift takes 0.3 s, or 18 frames. The start is noticed on a frame boundary, so up to one
    // frame more is allowed, and 1e-6 covers rounding in the clock.
    EXPECT_GE(wait, 0.3 - 1e-6);
    EXPECT_LE(wait, 0.3 + 1.0 / 60 + 1e-6);
    // Gives the turn two more frames to settle before the headings are compared.
    loop.Frames(2);
    EXPECT_TRUE(Near(Vehicle(0).Forward(), {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(Vehicle(1).Forward(), {1, 0, 0}, 1e-4f));
}

TEST_F(VehicleTemplateTest, ALeavingVehicleDrivesIntoItsPlaceBehindTheExitOutsideTheBoard) {
    scene.moveHandler->HandleSwipe({1, 0}, MoveDirection::Right);
    UntilTheTurnIsOver();
    // The blue vehicle has no exit of its colour and stays on the board, so the list is not empty
    // after the red one has left.
    EXPECT_FALSE(scene.mapBuilder->MovableObjects().empty());
    loop.Seconds(2);
    Engine::SceneNode& a = Vehicle(0).GetNode();
    // Cells are keyed by row and then column, so {0, 3} is the bottom-right exit. In world space
    // the column runs along x and the row along z.
    auto* truck = scene.mapBuilder->Cells()[Vec2i{0, 3}].Tile->GetNode().GetComponent<TruckPlaceManager>();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(a.GetParent(), &truck->Containers()[0]->GetNode());
    // Place 0 is the first cell beyond the exit at (3.5, 0, 0.5), in the exit's direction.
    EXPECT_TRUE(Near(a.GetPosition(), {4.5f, 0, 0.5f}, 1e-3f));
    // The inner node has to end without an offset, or the model would be drawn beside its place
    // although the vehicle's own position is right.
    EXPECT_EQ(a.Find("Pivot/Moving")->GetLocalPosition(), Vec3::Zero());
}

}  // namespace
}  // namespace Kestrel

namespace Kestrel {
namespace {

// The four exits differ in both direction and number of places, so a truck built with another
// exit's data or turned the wrong way fails its case. Rows grow along +z, which makes the Up
// exit's outward direction (0, 0, 1).
TEST(ExitTemplateTest, EachTruckStandsBehindItsExitOutsideTheBoardWithTheLevelsPlaces) {
    const char* const level = R"({"format": 1, "name": "Trucks", "rows": 3, "columns": 3,
      "exits": [{"cell": [2, 1], "color": "Red", "direction": "Up", "places": 1},
                {"cell": [0, 1], "color": "Red", "direction": "Down", "places": 2},
                {"cell": [1, 0], "color": "Red", "direction": "Left", "places": 3},
                {"cell": [1, 2], "color": "Red", "direction": "Right", "places": 4}],
      "vehicles": [{"cell": [1, 1], "color": "Red"}]})";
    Testing::TestLoop loop;
    LevelSceneBuilder builder{loop.Loop(), std::string(KESTREL_SOURCE_DIR) + "/content",
                              LevelSceneBuilder::AfterTheLevel::Nothing};
    LevelScene scene;
    ASSERT_EQ(builder.Load(LevelFileReader::Parse(level, "trucks.json"), scene), "");
    loop.Frames(1);

    struct Case {
        Engine::Vec2i cell;
        Engine::Vec3 away;
        int places;
    };
    for (const Case& c : {Case{{2, 1}, {0, 0, 1}, 1}, Case{{0, 1}, {0, 0, -1}, 2}, Case{{1, 0}, {-1, 0, 0}, 3},
                          Case{{1, 2}, {1, 0, 0}, 4}}) {
        SCOPED_TRACE(testing::Message() << c.away);
        EnvironmentTile* exit = scene.mapBuilder->Cells()[c.cell].Tile.Get();
        ASSERT_NE(exit, nullptr);
        auto* trucks = exit->GetNode().GetComponent<TruckPlaceManager>();
        ASSERT_NE(trucks, nullptr);
        // The usable maximum follows the red vehicles on the board, while the slots follow the
        // level's places: the Right exit has four slots but a maximum of 1.
        EXPECT_EQ(trucks->MaxPlaces(), 1);  // one red vehicle on the board
        ASSERT_EQ(trucks->Slots().size(), static_cast<std::size_t>(c.places));
        const Engine::SceneNode& container = trucks->Containers()[0]->GetNode();
        const Engine::Vec3 exitAt = exit->GetNode().GetPosition();
        // Slot positions are local to the container, so they are transformed to world space first.
        // Place 0 lies one cell beyond the exit and place 3 four cells beyond it, which for the
        // Right exit is 4 along +x.
        for (int place = 0; place < c.places; ++place)
            EXPECT_TRUE(Testing::Near(container.TransformPoint(trucks->Slots()[place].Position),
                                      exitAt + c.away * static_cast<float>(place + 1), 1e-4f));
    }
}

}  // namespace
}  // namespace Kestrel

namespace Kestrel {
namespace {

TEST(FenceTemplateTest, AFenceShakesAwayFromTheVehicleThatRunsIntoIt) {
    const char* const level = R"({"format": 1, "name": "Fence", "rows": 2, "columns": 3,
      "fences": [{"cell": [0, 2], "side": "Right"}],
      "vehicles": [{"id": "a", "cell": [0, 0], "color": "Red", "facing": "Right"}]})";
    Testing::TestLoop loop;
    LevelSceneBuilder builder{loop.Loop(), std::string(KESTREL_SOURCE_DIR) + "/content",
                              LevelSceneBuilder::AfterTheLevel::Nothing};
    LevelScene scene;
    ASSERT_EQ(builder.Load(LevelFileReader::Parse(level, "fence.json"), scene), "");
    loop.Frames(1);
    Engine::SceneNode* fence = scene.mapBuilder->Cells()[Vec2i{0, 2}].Tile->GetNode().Find("Fence/Model");
    ASSERT_NE(fence, nullptr);

    // The vehicle already faces Right and its row is free, so it drives until the fence on the far
    // side of cell {0, 2} stops it.
    scene.moveHandler->HandleSwipe({1, 0}, MoveDirection::Right);
    float largestLean = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        loop.Frames(1);
        const float lean = fence->GetLocalEulerAngles().z;
        // Angles above 180 are mapped to negative ones, so 350 counts as -10. Without this a small
        // lean towards +x would read as a large positive angle and the minimum would stay at 0.
        largestLean = std::fmin(largestLean, lean > 180 ? lean - 360 : lean);
    }
    EXPECT_LT(largestLean, -4);  // towards +x, the way the vehicle went
    // Four seconds leave time for the drive, the hit and the whole shake, after which the fence
    // must stand exactly level again.
    EXPECT_EQ(fence->GetLocalRotation(), Engine::Quat::Identity());
}

}  // namespace
}  // namespace Kestrel
