/*
 * Runs one table of small boards through the slide rules twice: RunCompact drives SlideRules on a
 * plain in-memory board, and RunScene drives AcrossLineChecker on real scene objects. Both turn
 * their answers into the same Run form, which ExpectResults compares with the table. Within a turn
 * the vehicles share one result table, so a vehicle already planned because another stood behind
 * it is looked up rather than walked again. The later tests cover logging, destroyed vehicles,
 * stored results, removal through a real exit, very long trains and stranded vehicles.
 */
#include "game/movement/AcrossLineChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/ITargetInteractable.h"
#include "game/board/support/TestBoard.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/ExitTile.h"
#include "game/movement/SlideRules.h"
#include "game/movement/support/CompactBoard.h"

namespace Kestrel {
namespace {

using Engine::LogLevel;
using Engine::Vec2i;

// --- the boards of the cases, described once ---

struct PlacedVehicle {
    // Cells are {row, column}, so {0, 3} is the fourth column of the first row. Rows count
    // upwards: a swipe Up raises the row number.
    const char* name;
    Vec2i cell;
    ColorType color = ColorType::Red;
};
// The fence belongs to the side of its own cell. A barrier between columns 2 and 3 can thus be
// written as the right side of 2 or the left side of 3, and the two differ in which tile is
// reported as hit.
struct PlacedFence {
    Vec2i cell;
    Wall side;
};
struct PlacedExit {
    Vec2i cell;
    ColorType color;
    MoveDirection direction;
};
// hit: "" for nothing, "tile r,c" for a ground tile, or a vehicle's name.
struct Expected {
    // Where one vehicle ends up. The hit is what it bumped into; the board edge, a hole and a
    // refusing exit all leave it empty.
    const char* name;
    Vec2i target;
    bool exited;
    std::string hit;
};
struct Case {
    const char* title;
    int rows, columns;
    MoveDirection swipe;
    // In ramp mode an accepted vehicle is aimed at the cell before the exit instead of the exit
    // itself: with the exit at column 4 the target is column 3, and the vehicle still counts as
    // exited.
    bool ramp;
    std::vector<PlacedVehicle> vehicles;
    std::vector<Expected> expected;
    // The last three lists have defaults, so a case may stop early. A case that needs only a later
    // list writes {} for those before it.
    std::vector<PlacedFence> fences = {};
    std::vector<PlacedExit> exits = {};
    std::vector<Vec2i> holes = {};
};

constexpr auto Red = ColorType::Red;
constexpr auto Blue = ColorType::Blue;
constexpr auto Right = MoveDirection::Right;
constexpr auto Left = MoveDirection::Left;
constexpr auto Up = MoveDirection::Up;
constexpr auto Down = MoveDirection::Down;
// Sits in the last column of a five-column row and takes red vehicles that move right.
const PlacedExit RedExitRight{{0, 4}, Red, Right};

// Each entry reads: title, rows, columns, swipe, ramp mode, vehicles, expected results, then
// fences, exits and holes. In the long train, d already stands at the edge in column 5, so c moves
// from 3 to 4, b from 1 to 3 and a from 0 to 2, and each follower reports the vehicle ahead as its
// hit. An exited vehicle leaves no such obstacle: its follower may take the same exit, or waits
// one cell before it if the colour is wrong.
const Case Cases[] = {
    {"slides to the board edge", 1, 5, Right, false, {{"car", {0, 1}}}, {{"car", {0, 4}, false, ""}}},
    {"a train ends one behind the other", 1, 5, Right, false, {{"rear", {0, 1}}, {"front", {0, 3}}},
     {{"front", {0, 4}, false, ""}, {"rear", {0, 3}, false, "front"}}},
    {"a long train packs against the edge", 1, 6, Right, false,
     {{"a", {0, 0}}, {"b", {0, 1}}, {"c", {0, 3}}, {"d", {0, 5}}},
     {{"d", {0, 5}, false, ""}, {"c", {0, 4}, false, "d"}, {"b", {0, 3}, false, "c"}, {"a", {0, 2}, false, "b"}}},
    {"far wall of a cell ahead", 1, 5, Right, false, {{"car", {0, 0}}}, {{"car", {0, 2}, false, "tile 0,2"}},
     {{{0, 2}, Wall::Right}}},
    {"near wall of the next cell", 1, 5, Right, false, {{"car", {0, 0}}}, {{"car", {0, 2}, false, "tile 0,3"}},
     {{{0, 3}, Wall::Left}}},
    {"own far wall keeps a vehicle in", 1, 5, Right, false, {{"car", {0, 2}}}, {{"car", {0, 2}, false, "tile 0,2"}},
     {{{0, 2}, Wall::Right}}},
    {"own near wall does not", 1, 5, Right, false, {{"car", {0, 2}}}, {{"car", {0, 4}, false, ""}},
     {{{0, 2}, Wall::Left}}},
    {"walls across the move do not stop it", 1, 5, Right, false, {{"car", {0, 0}}}, {{"car", {0, 4}, false, ""}},
     {{{0, 2}, Wall::Up}, {{0, 3}, Wall::Down}}},
    {"a hole stops without a bump", 1, 5, Right, false, {{"car", {0, 0}}}, {{"car", {0, 2}, false, ""}}, {}, {},
     {{0, 3}}},
    {"an exit takes its colour", 1, 5, Right, false, {{"red", {0, 1}}}, {{"red", {0, 4}, true, ""}}, {}, {RedExitRight}},
    {"ramp mode stops in front of the exit", 1, 5, Right, true, {{"red", {0, 1}}}, {{"red", {0, 3}, true, ""}}, {},
     {RedExitRight}},
    {"a follower goes out through the same exit", 1, 5, Right, false, {{"second", {0, 0}}, {"first", {0, 1}}},
     {{"first", {0, 4}, true, ""}, {"second", {0, 4}, true, ""}}, {}, {RedExitRight}},
    {"a follower in ramp mode", 1, 5, Right, true, {{"second", {0, 0}}, {"first", {0, 1}}},
     {{"first", {0, 3}, true, ""}, {"second", {0, 3}, true, ""}}, {}, {RedExitRight}},
    {"another colour waits in front of the exit", 1, 5, Right, false, {{"blue", {0, 0}, Blue}, {"red", {0, 1}}},
     {{"red", {0, 4}, true, ""}, {"blue", {0, 3}, false, ""}}, {}, {RedExitRight}},
    {"another colour waits in front of the ramp", 1, 5, Right, true, {{"blue", {0, 0}, Blue}, {"red", {0, 1}}},
     {{"red", {0, 3}, true, ""}, {"blue", {0, 3}, false, ""}}, {}, {RedExitRight}},
    {"a train behind a refused vehicle", 1, 5, Right, false,
     {{"last", {0, 0}}, {"blue", {0, 1}, Blue}, {"red", {0, 2}}},
     {{"red", {0, 4}, true, ""}, {"blue", {0, 3}, false, ""}, {"last", {0, 2}, false, "blue"}}, {}, {RedExitRight}},
    {"an exit refuses the wrong direction", 1, 5, Left, false, {{"red", {0, 3}}}, {{"red", {0, 1}, false, ""}}, {},
     {{{0, 0}, Red, Right}}},
    {"an exit refuses the wrong colour", 1, 5, Right, false, {{"blue", {0, 1}, Blue}}, {{"blue", {0, 3}, false, ""}},
     {}, {RedExitRight}},
    {"a fence on the entry side closes the exit", 1, 5, Right, false, {{"red", {0, 1}}},
     {{"red", {0, 3}, false, "tile 0,4"}}, {{{0, 4}, Wall::Left}}, {RedExitRight}},
    {"a vehicle against the edge stays", 1, 5, Right, false, {{"rear", {0, 3}}, {"front", {0, 4}}},
     {{"front", {0, 4}, false, ""}, {"rear", {0, 3}, false, "front"}}},
    {"no direction, no move", 1, 5, MoveDirection::None, false, {{"car", {0, 1}}}, {{"car", {0, 1}, false, ""}},
     {{{0, 1}, Wall::Right}}},
    {"up a column to a fence", 5, 1, Up, false, {{"rear", {0, 0}}, {"front", {2, 0}}},
     {{"front", {3, 0}, false, "tile 3,0"}, {"rear", {2, 0}, false, "front"}}, {{{3, 0}, Wall::Up}}},
    {"down a column into an exit", 5, 2, Down, false, {{"car", {4, 1}}, {"other", {3, 0}, Blue}},
     {{"car", {0, 1}, true, ""}, {"other", {0, 0}, false, ""}}, {}, {{{0, 1}, Red, Down}}},
    {"left past a wall of another row", 2, 5, Left, false, {{"car", {1, 4}}}, {{"car", {1, 0}, false, ""}},
     {{{0, 2}, Wall::Left}}},
};

// Every case runs through both boards and in two orders of asking: the
// results must not depend on either.
struct Run {
    // Keyed by vehicle name, so runs with different asking orders can be compared with the same
    // expectations.
    std::map<std::string, Expected> results;
    // The highest count for one pair of vehicle and exit, not the total over all of them.
    int mostAsksPerVehicleAndExit = 0;
};

// Screen vectors have x to the right and y upwards. None falls out of the switch to the zero
// vector.
Vec2i ScreenVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::None: break;
    }
    return {0, 0};
}

// A board cell holds the row in x and the column in y, so the two screen parts change places: Up
// {0, 1} becomes {1, 0}, and Left {-1, 0} becomes {0, -1}.
Vec2i BoardStep(MoveDirection direction) {
    const Vec2i screen = ScreenVector(direction);
    return {screen.y, screen.x};
}

std::string TileName(Vec2i cell) { return "tile " + std::to_string(cell.x) + "," + std::to_string(cell.y); }

Run RunCompact(const Case& c, bool reversed) {
    Testing::CompactBoard board(c.rows, c.columns);
    for (const Vec2i& hole : c.holes) board.Hole(hole);
    for (const PlacedFence& fence : c.fences) board.Wall(fence.cell, static_cast<int>(fence.side));
    for (const PlacedExit& exit : c.exits) board.AddExit(exit.cell, exit.color, exit.direction);
    std::vector<int> vehicles;
    // The board hands out vehicle numbers from 1 in the order of adding; the lookups by number
    // minus one below depend on that.
    for (const PlacedVehicle& v : c.vehicles) vehicles.push_back(board.AddVehicle(v.cell, v.color));
    // Only the order of asking is turned round; the numbers still point at the same entries of the
    // case.
    if (reversed) std::reverse(vehicles.begin(), vehicles.end());

    // One table for the whole turn: resolving a rear vehicle stores results for those ahead of it,
    // and later calls find them there.
    std::unordered_map<int, Testing::CompactBoard::Result> table;
    SlideRules rules(board, table, BoardStep(c.swipe), c.swipe, c.ramp);
    Run run;
    for (int vehicle : vehicles) {
        const auto& result = rules.Resolve(vehicle);
        const auto& hit = result.Interactable;
        const std::string name = c.vehicles[vehicle - 1].name;
        // Vehicle number 0 means that no vehicle was hit. A vehicle is looked at before a wall,
        // and with neither the name stays empty, as in the table.
        const std::string hitName = hit.vehicle ? c.vehicles[hit.vehicle - 1].name : hit.wall ? TileName(hit.cell) : "";
        run.results[name] = {"", result.Target, result.IsExited, hitName};
    }
    // Read after the loop, when all vehicles have asked their exits.
    for (const auto& [key, count] : board.asks) run.mostAsksPerVehicleAndExit = std::max(run.mostAsksPerVehicleAndExit, count);
    return run;
}

// A stand-in exit with the acceptance rule of the game's exits.
struct TestExit : Engine::Component, ITargetInteractable {
    bool CheckMovable(MovableTile* tile, MoveDirection direction) override {
        if (!tile) return false;
        // Counted before the answer is worked out, so refusals count as well as acceptances.
        ++asks[tile];
        return direction == exitDirection && tile->ColorType() == color;
    }
    ColorType color = ColorType::Red;
    MoveDirection exitDirection = MoveDirection::None;
    std::map<MovableTile*, int> asks;
};

// Ground nodes are named like "Ground 0,1"; dropping the first seven characters leaves "0,1",
// which matches the form TileName gives. Whatever is not a ground tile has to be a vehicle here.
std::string HitName(const InteractableHandle& hit) {
    if (!hit) return "";
    if (auto* tile = dynamic_cast<EnvironmentTile*>(hit.Get())) return "tile " + tile->GetNode().GetName().substr(7);
    return dynamic_cast<MovableTile*>(hit.Get())->GetNode().GetName();
}

// Vehicles are put on the board by hand so that single-row boards work too.
struct SceneCase {
    // Ground comes first, then holes, fences and exits, and Build follows once the tiles are
    // complete. The vehicles come after it, because Place writes into the cells of the built map.
    // The checker is made last, since it keeps working on that map.
    explicit SceneCase(const Case& c) {
        board.Ground(c.rows, c.columns);
        for (const Vec2i& hole : c.holes) board.Hole(hole);
        for (const PlacedFence& fence : c.fences) board.Fence(fence.cell, fence.side);
        for (const PlacedExit& placed : c.exits) {
            auto* exit = board.TileAt(placed.cell).GetNode().AddComponent<TestExit>();
            exit->color = placed.color;
            exit->exitDirection = placed.direction;
            exits.push_back(exit);
        }
        MapBuilder& map = board.Build();
        for (const PlacedVehicle& placed : c.vehicles) Place(board.Vehicle(placed.name, placed.cell, placed.color), placed.cell);
        checker = std::make_unique<AcrossLineChecker>(&map, c.ramp);
        // Takes the screen vector, not the board step; the checker swaps the parts itself.
        checker->SetDirection(ScreenVector(c.swipe), c.swipe);
    }
    // Links both ways: the cell has to point to the vehicle and the vehicle has to know its cell.
    // The list keeps the order of the case, so vehicles[1] is the second one listed.
    void Place(MovableTile& vehicle, Vec2i cell) {
        board.map->Cells()[cell].Movable = &vehicle;
        vehicle.SetPosition(cell);
        vehicles.push_back(&vehicle);
    }

    // Declared first and so destroyed last; the pointers, the checker and the table below all
    // refer to things the board owns.
    Testing::TestBoard board;
    std::vector<TestExit*> exits;
    std::vector<MovableTile*> vehicles;
    std::unique_ptr<AcrossLineChecker> checker;
    TileTargetDictionary table;
};

Run RunScene(const Case& c, bool reversed) {
    SceneCase scene(c);
    // A copy, so that reversing it leaves the scene's own list in case order.
    std::vector<MovableTile*> order = scene.vehicles;
    if (reversed) std::reverse(order.begin(), order.end());
    Run run;
    for (MovableTile* vehicle : order) {
        const TargetInteractPair result = scene.checker->GetTargetPositionAndOtherInLine(vehicle, scene.table);
        run.results[vehicle->GetNode().GetName()] = {"", result.Target, result.IsExited, HitName(result.Interactable)};
    }
    for (TestExit* exit : scene.exits)
        for (const auto& [vehicle, count] : exit->asks) run.mostAsksPerVehicleAndExit = std::max(run.mostAsksPerVehicleAndExit, count);
    return run;
}

void ExpectResults(const Case& c, const Run& run, const char* how) {
    // A missing result ends the comparison here; the at() lookup below would throw for an absent
    // name.
    ASSERT_EQ(run.results.size(), c.expected.size()) << c.title << " " << how;
    for (const Expected& e : c.expected) {
        const Expected& got = run.results.at(e.name);
        EXPECT_EQ(got.target, e.target) << c.title << ", " << e.name << ", " << how;
        EXPECT_EQ(got.exited, e.exited) << c.title << ", " << e.name << ", " << how;
        EXPECT_EQ(got.hit, e.hit) << c.title << ", " << e.name << ", " << how;
    }
    // An exit may be asked at most once about the same vehicle, because asking can have effects:
    // the game's exit arranges the removal while it answers.
    EXPECT_LE(run.mostAsksPerVehicleAndExit, 1) << c.title << " " << how;
}

TEST(SlideRulesTest, CasesOnACompactBoard) {
    // Each call builds a new board and table, so neither a case nor an order of asking can
    // influence the next.
    for (const Case& c : Cases) {
        ExpectResults(c, RunCompact(c, false), "compact, file order");
        ExpectResults(c, RunCompact(c, true), "compact, reversed");
    }
}

TEST(AcrossLineCheckerTest, CasesOnTheSceneBoard) {
    for (const Case& c : Cases) {
        ExpectResults(c, RunScene(c, false), "scene, file order");
        ExpectResults(c, RunScene(c, true), "scene, reversed");
    }
}

// --- what only the game's board does ---

const Case OneCar{"one car", 2, 5, Right, false, {{"car", {0, 1}}}, {}};

TEST(AcrossLineCheckerTest, VehicleWithoutGroundStaysAndIsReported) {
    Case c = OneCar;
    c.vehicles.push_back({"ghost", {1, 2}});
    // The hole lies under the ghost itself, at (1, 2), and not in its path.
    c.holes.push_back({1, 2});
    SceneCase scene(c);
    // Opened after the scene is set up, so that the check below sees just what planning reports.
    Engine::LogCapture log;
    const TargetInteractPair ghost = scene.checker->GetTargetPositionAndOtherInLine(scene.vehicles[1], scene.table);
    EXPECT_EQ(ghost.Target, Vec2i(1, 2));
    EXPECT_FALSE(ghost.IsExited);
    EXPECT_FALSE(ghost.Interactable);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"ghost stands on no ground tile at (1, 2) and cannot move"});
    // The rest of the turn is planned as usual.
    EXPECT_EQ(scene.checker->GetTargetPositionAndOtherInLine(scene.vehicles[0], scene.table).Target, Vec2i(0, 4));
}

TEST(AcrossLineCheckerTest, VehicleOutsideTheBoardStaysAndIsReported) {
    SceneCase scene(OneCar);
    // Moves only the vehicle's own idea of its position; the board has 2 rows, so row 7 is
    // outside. The result has to repeat that position unchanged.
    scene.vehicles[0]->SetPosition(Vec2i{7, 1});
    Engine::LogCapture log;
    const TargetInteractPair result = scene.checker->GetTargetPositionAndOtherInLine(scene.vehicles[0], scene.table);
    EXPECT_EQ(result.Target, Vec2i(7, 1));
    EXPECT_FALSE(result.IsExited);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"car stands on no ground tile at (7, 1) and cannot move"});
}

TEST(AcrossLineCheckerTest, DestroyedVehicleAheadNoLongerBlocks) {
    Case c = OneCar;
    c.vehicles.push_back({"wreck", {0, 3}});
    SceneCase scene(c);
    // The frame lets the destruction take effect. If the wreck still counted, it would slide to
    // column 4 and the car would stop at column 3.
    scene.board.Loop().Destroy(&scene.vehicles[1]->GetNode());
    scene.board.loop.Frames(1);
    EXPECT_EQ(scene.checker->GetTargetPositionAndOtherInLine(scene.vehicles[0], scene.table).Target, Vec2i(0, 4));
}

TEST(AcrossLineCheckerTest, StoredResultIsReturnedWithoutWalkingAgain) {
    SceneCase scene(OneCar);
    // A swipe to the right from (0, 1) could not reach (1, 1), so this answer can only have come
    // from the table.
    TargetInteractPair planned{{1, 1}, false, nullptr};
    scene.table.emplace(scene.vehicles[0], planned);
    EXPECT_EQ(scene.checker->GetTargetPositionAndOtherInLine(scene.vehicles[0], scene.table).Target, Vec2i(1, 1));
}

TEST(AcrossLineCheckerTest, BumpedTileAndVehicleAreTheRealInteractables) {
    Case c = OneCar;
    c.vehicles.push_back({"front", {0, 2}});
    // The front car moves from column 2 to 3 and is held there by the far side of that cell, so
    // tile (0, 3) is its hit.
    c.fences.push_back({{0, 3}, Wall::Right});
    SceneCase scene(c);
    const auto front = scene.checker->GetTargetPositionAndOtherInLine(scene.vehicles[1], scene.table);
    EXPECT_EQ(front.Interactable.Get(), &scene.board.TileAt({0, 3}));
    // The wall check of the last cell looked at is kept.
    EXPECT_TRUE(scene.checker->check.isFar);
    // The rear car moves from column 1 to 2 and stops behind the front car, whose result is
    // already in the table. Its own last wall check found no far wall, so the flag goes back to
    // false.
    const auto rear = scene.checker->GetTargetPositionAndOtherInLine(scene.vehicles[0], scene.table);
    EXPECT_EQ(rear.Interactable.Get(), scene.vehicles[1]);
    EXPECT_FALSE(scene.checker->check.isFar);
}

TEST(AcrossLineCheckerTest, DebuggingLogsTheWallChecks) {
    Case c{"short", 2, 2, Right, false, {{"car", {0, 0}}}, {}};
    SceneCase scene(c);
    Engine::LogCapture log;
    scene.checker->GetTargetPositionAndOtherInLine(scene.vehicles[0], scene.table);
    // Without debugging the same walk logs nothing.
    EXPECT_TRUE(log.Entries().empty());

    // Without clearing, the stored result would be returned at once and there would be no wall
    // checks to log.
    scene.table.clear();
    scene.checker->SetDebug(true);
    scene.checker->GetTargetPositionAndOtherInLine(scene.vehicles[0], scene.table);
    // The car has one step to make, from column 0 to column 1. The texts are compared exactly,
    // including the trailing space of the shorter ones.
    EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{
                                                "Ground 0,1 on Right ", "Ground 0,1 on Right ",
                                                "Ground 0,1 on Right there is no wall", "Ground 0,1 on Right ",
                                                "Ground 0,1 on Right ", "Ground 0,1 on Right there is no wall"}));
}

// The game's exit arranges the removal when it accepts; planning alone
// takes nobody off the board.
TEST(AcrossLineCheckerTest, AcceptingExitRemovesTheVehicleWhenItStops) {
    Testing::TestBoard board;
    board.Ground(2, 5);
    ExitTile& exit = board.Exit({0, 4}, Red, Right);
    MovableTile& red = board.Vehicle("red", {0, 1});
    MovableTile& blue = board.Vehicle("blue", {0, 0}, Blue);
    MapBuilder& map = board.Build();
    // The handler needs the map and the exit needs the handler, both before the first planning
    // call, since that call may already accept a vehicle.
    auto* handler = board.loop.Scene().CreateNode("Exits")->AddComponent<ExitHandler>();
    handler->Initialize(&map);
    exit.Init(handler);

    AcrossLineChecker checker(&map, false);
    checker.SetDirection({1, 0}, Right);
    TileTargetDictionary table;
    // Asking about blue alone also plans red, which stands ahead of it. Red is stored as exited,
    // and blue waits at column 3 because the exit at column 4 takes only red.
    EXPECT_EQ(checker.GetTargetPositionAndOtherInLine(&blue, table).Target, Vec2i(0, 3));
    EXPECT_TRUE(table.at(&red).IsExited);
    ASSERT_EQ(map.MovableObjects().size(), 2u);

    // Both vehicles stop, but only red was accepted; blue has to stay on the map.
    blue.StopMoving();
    red.StopMoving();
    ASSERT_EQ(map.MovableObjects().size(), 1u);
    EXPECT_EQ(map.MovableObjects()[0].Tile.Get(), &blue);
}

TEST(AcrossLineCheckerTest, SwipeVectorIsSwappedIntoABoardStep) {
    // No map is needed, because the test only sets and reads the direction.
    AcrossLineChecker checker(nullptr, false);
    checker.SetDirection({0, 1}, Up);
    EXPECT_EQ(checker.MoveDirectionStep(), Vec2i(1, 0));
    checker.SetDirection({-1, 0}, Left);
    EXPECT_EQ(checker.MoveDirectionStep(), Vec2i(0, -1));
    EXPECT_EQ(checker.DirectionMask(), Left);
}

// Vehicle 1 is at the rear, so its target depends on all 20000 in the row, and one nested call per
// vehicle could exhaust the stack. The row has a single free cell at its end, so each vehicle
// moves one column: number 1 from 0 to 1, number 20000 from 19999 to 20000.
TEST(SlideRulesTest, LongTrainNeedsNoDeepRecursion) {
    constexpr int kLength = 20000;
    Testing::CompactBoard board(1, kLength + 1);
    for (int column = 0; column < kLength; ++column) board.AddVehicle({0, column}, Red);
    std::unordered_map<int, Testing::CompactBoard::Result> table;
    SlideRules rules(board, table, {0, 1}, Right, false);
    EXPECT_EQ(rules.Resolve(1).Target, Vec2i(0, 1));
    EXPECT_EQ(rules.Resolve(kLength).Target, Vec2i(0, kLength));
    EXPECT_EQ(table.size(), static_cast<std::size_t>(kLength));
}

TEST(SlideRulesTest, StrandedVehicleIsReportedToTheBoard) {
    Testing::CompactBoard board(2, 2);
    board.Hole({1, 1});
    const int vehicle = board.AddVehicle({1, 1}, Red);
    std::unordered_map<int, Testing::CompactBoard::Result> table;
    SlideRules rules(board, table, {0, -1}, Left, false);
    EXPECT_EQ(rules.Resolve(vehicle).Target, Vec2i(1, 1));
    // Exactly one entry: the board hears of the vehicle once.
    EXPECT_EQ(board.stranded, std::vector<int>{vehicle});
}

}  // namespace
}  // namespace Kestrel
