#include "game/app/FrameViewBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/board/FenceTile.h"
#include "game/feedback/VehicleColors.h"
#include "game/support/LevelSessionFixture.h"

namespace Kestrel {
namespace {

using Engine::Vec3;

// Across the board, and ground-level: how far apart two world points stand.
float Across(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A board of 3 x 4 with a hole and a fence; two reds in the top row that one
// swipe right sends out through the red exit, and a blue waiting for the
// blue exit on the left.
LevelFile SmallLevel() {
    LevelFile level;
    level.name = "A small lot";
    level.rows = 3;
    level.columns = 4;
    level.holes = {{1, 1}};
    level.fences = {{{1, 3}, Wall::Up}};
    level.exits = {{{2, 3}, ColorType::Red, MoveDirection::Right, 2}, {{0, 0}, ColorType::Blue, MoveDirection::Left, 3}};
    level.vehicles = {{"red1", {2, 1}, ColorType::Red, MoveDirection::Right},
                      {"red2", {2, 0}, ColorType::Red, MoveDirection::Right},
                      {"blue", {0, 2}, ColorType::Blue, MoveDirection::Up}};
    return level;
}

class FrameViewBuilderTest : public Testing::LevelSessionFixture {
protected:
    const FrameView& View() { return builder.Build(session.Loop()); }

    // Where the view's tile of a cell stands; fails the test when there is none.
    static Vec3 CellCentre(const FrameView& view, int row, int column) {
        for (const FrameView::Tile& tile : view.tiles)
            if (tile.row == row && tile.column == column) return tile.placement.position;
        ADD_FAILURE() << "no tile at " << row << ", " << column;
        return {};
    }
    static const FrameView::Vehicle& VehicleOf(const FrameView& view, const std::string& id) {
        for (const FrameView::Vehicle& vehicle : view.vehicles)
            if (vehicle.id == id) return vehicle;
        throw std::runtime_error("no vehicle " + id);
    }

    FrameViewBuilder builder;
};

TEST_F(FrameViewBuilderTest, TheViewListsTheCellsFencesExitsAndVehiclesOfTheBoard) {
    Load(SmallLevel());
    const FrameView& view = View();

    EXPECT_EQ(view.sceneName, session.ActiveScene().GetName());
    ASSERT_TRUE(view.board);
    EXPECT_EQ(view.board->rows, 3);
    EXPECT_EQ(view.board->columns, 4);
    EXPECT_FALSE(view.board->HasGround(1, 1));

    // A tile for every cell but the hole, each once, a cell apart.
    std::set<std::pair<int, int>> cells;
    for (const FrameView::Tile& tile : view.tiles) EXPECT_TRUE(cells.insert({tile.row, tile.column}).second);
    EXPECT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells.count({1, 1}), 0u);
    const Vec3 origin = CellCentre(view, 0, 0);
    const Vec3 step = CellCentre(view, 2, 3) - origin;
    EXPECT_GT(step.x, 0) << "columns run along +x";
    EXPECT_GT(step.z, 0) << "rows run along +z";
    EXPECT_NEAR(Across(CellCentre(view, 0, 3), origin) * 2, Across(CellCentre(view, 2, 0), origin) * 3, 1e-3f)
        << "square cells";
    const float cell = Across(CellCentre(view, 0, 1), origin);

    ASSERT_EQ(view.fences.size(), 1u);
    EXPECT_EQ(view.fences[0].side, Wall::Up);
    EXPECT_LT(Across(view.fences[0].placement.position, CellCentre(view, 1, 3)), cell) << "on its own tile's side";

    // Each exit: a pad on its cell, turned the way vehicles leave, in their paint, and its counts.
    ASSERT_EQ(view.exitPads.size(), 2u);
    for (const FrameView::ExitPad& pad : view.exitPads) {
        const bool red = pad.color == ColorType::Red;
        EXPECT_EQ(pad.paint, VehicleColor(pad.color));
        EXPECT_LT(Across(pad.placement.position, red ? CellCentre(view, 2, 3) : CellCentre(view, 0, 0)), 1e-3f);
        const Vec3 ahead = pad.placement.rotation * Vec3{0, 0, 1};
        EXPECT_NEAR(ahead.x, red ? 1 : -1, 1e-4f) << "facing the way out";
    }
    ASSERT_EQ(view.board->exits.size(), 2u);
    for (const BoardPicture::Exit& exit : view.board->exits) {
        EXPECT_EQ(exit.vehiclesExpected, exit.color == ColorType::Red ? 2 : 1);
        EXPECT_EQ(exit.vehiclesTaken, 0);
    }

    // Behind each exit its truck: containers of the exit's places, empty, one of them leading.
    std::map<ColorType, int> leading;
    for (const FrameView::Truck& truck : view.trucks) {
        EXPECT_EQ(truck.places, truck.color == ColorType::Red ? 2 : 3);
        EXPECT_EQ(truck.filled, 0);
        EXPECT_EQ(truck.paint, VehicleColor(truck.color));
        leading[truck.color] += truck.leading ? 1 : 0;
    }
    EXPECT_EQ(leading, (std::map<ColorType, int>{{ColorType::Red, 1}, {ColorType::Blue, 1}}));

    // Every vehicle on its cell, in its paint, drawn by its model's meshes.
    ASSERT_EQ(view.vehicles.size(), 3u);
    const std::map<std::string, std::pair<int, int>> at{{"red1", {2, 1}}, {"red2", {2, 0}}, {"blue", {0, 2}}};
    for (const FrameView::Vehicle& vehicle : view.vehicles) {
        const auto [row, column] = at.at(vehicle.id);
        EXPECT_LT(Across(vehicle.placement.position, CellCentre(view, row, column)), 1e-3f) << vehicle.id;
        EXPECT_EQ(vehicle.paint, VehicleColor(vehicle.color)) << vehicle.id;
        EXPECT_TRUE(vehicle.modelled) << vehicle.id;
        bool painted = false;
        for (const FrameView::MeshItem& item : view.meshes) {
            ASSERT_NE(item.mesh, nullptr);
            EXPECT_EQ(item.surfaces.size(), item.mesh->submeshes.size());
            if (Across(item.placement.position, vehicle.placement.position) > cell / 2) continue;
            for (const FrameView::Surface& surface : item.surfaces) painted = painted || surface.color == vehicle.paint;
        }
        EXPECT_TRUE(painted) << vehicle.id << " has no mesh in its paint where it stands";
    }
}

TEST_F(FrameViewBuilderTest, AfterTheRedsLeaveTheirExitHasTakenThemAndTheirTruckIsFull) {
    Load(SmallLevel());
    PlayTurn(MoveDirection::Right);
    for (int frame = 0; frame < 60; ++frame) session.Step(kFrame);  // the drive into the truck
    const FrameView& view = View();

    ASSERT_TRUE(view.board);
    for (const BoardPicture::Exit& exit : view.board->exits)
        EXPECT_EQ(exit.vehiclesTaken, exit.color == ColorType::Red ? 2 : 0) << "exit in row " << exit.row;
    for (const BoardPicture::Vehicle& vehicle : view.board->vehicles)
        EXPECT_EQ(vehicle.onBoard, vehicle.id == "blue") << vehicle.id;

    int redFilled = 0;
    for (const FrameView::Truck& truck : view.trucks) {
        EXPECT_LE(truck.filled, truck.places);
        if (truck.color == ColorType::Red) redFilled += truck.filled;
        else EXPECT_EQ(truck.filled, 0) << "the blue truck";
    }
    EXPECT_EQ(redFilled, 2);
    // The reds are drawn in the red truck now, not on the board.
    for (const std::string id : {"red1", "red2"}) {
        const Vec3 where = VehicleOf(view, id).placement.position;
        bool inTruck = false;
        for (const FrameView::Truck& truck : view.trucks)
            if (truck.color == ColorType::Red && truck.filled > 0)
                inTruck = inTruck || Across(where, truck.placement.position) <= static_cast<float>(truck.places);
        EXPECT_TRUE(inTruck) << id;
    }
    // The vehicles parked in it are theirs, not the truck's: it still has no mesh of its own.
    for (const FrameView::Truck& truck : view.trucks) EXPECT_FALSE(truck.modelled);
}

TEST_F(FrameViewBuilderTest, AThingWithAMeshOfItsOwnIsModelled) {
    Load(SmallLevel());
    for (const FrameView::Tile& tile : View().tiles) EXPECT_FALSE(tile.modelled);
    ASSERT_EQ(View().fences.size(), 1u);
    EXPECT_FALSE(View().fences[0].modelled);
    for (const FrameView::ExitPad& pad : View().exitPads) EXPECT_FALSE(pad.modelled);

    // A mesh hung under the fence's node is the fence's model.
    FenceTile* fence = session.ActiveScene().FindComponent<FenceTile>();
    ASSERT_NE(fence, nullptr);
    fence->GetNode().CreateChild("Rails")->AddComponent<Engine::MeshRenderer>();
    const FrameView& view = View();
    EXPECT_TRUE(view.fences[0].modelled);
    for (const FrameView::ExitPad& pad : view.exitPads) EXPECT_FALSE(pad.modelled);
    for (const FrameView::Tile& tile : view.tiles) EXPECT_FALSE(tile.modelled) << tile.row << ", " << tile.column;
}

TEST_F(FrameViewBuilderTest, TheScreenIsTheOneTheInterfaceIsLaidOutOn) {
    Load(SmallLevel());
    const FrameView& view = View();
    EXPECT_EQ(view.screen.width, LevelSession::kScreenWidth);
    EXPECT_EQ(view.screen.height, LevelSession::kScreenHeight);
    EXPECT_EQ(view.screen.safeArea.width, session.Loop().Screen().SafeArea().width);
}

}  // namespace
}  // namespace Kestrel
