/*
 * Checks how vehicles leave the board through exits: which vehicle an exit accepts, what count the
 * trucks behind the exits are told, and in what order a removal calls its listeners. The fixture
 * lays out ground, exits and vehicles on a test board. Build then completes the map, hands it to
 * the exit handler and runs one frame, in which the handler counts the vehicles. Exits and
 * vehicles that should count must therefore exist before Build. A removal is set off either by
 * CheckMovable followed by StopMoving, or by calling Remove directly.
 */
#include "game/exits/ExitHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/support/TestBoard.h"
#include "game/exits/ExitTile.h"
#include "game/exits/ITruckPlaceManager.h"

namespace Kestrel {
namespace {

using Engine::Vec2i;

// Stands in for the truck behind an exit.
class CountingTruck : public Engine::Component, public ITruckPlaceManager {
public:
    void SetColorCount(int count) override { counts.push_back(count); }
    std::vector<int> counts;
};

class ExitHandlerTest : public ::testing::Test {
protected:
    ExitHandlerTest() {
        // Cells are given as row, column: rows 0 and 1, columns 0 to 4. The exits at column 4
        // therefore stand on the far edge.
        board.Ground(2, 5);
        // Asleep until the board is there, as the container would arrange.
        Engine::SceneNode* node = board.loop.Scene().CreateNode("Exits");
        node->SetActive(false);
        handler = node->AddComponent<ExitHandler>();
    }

    // The exit goes onto a ground tile that already exists, so the ground has to be laid first. A
    // test may call Init again to replace the handler given here.
    ExitTile& Exit(Vec2i cell, ColorType color, MoveDirection direction) {
        auto* exit = board.TileAt(cell).GetNode().AddComponent<ExitTile>();
        exit->TargetColor = color;
        exit->ExitDirection = direction;
        exit->Init(handler);
        return *exit;
    }

    // Builds the board and lets the exit handler count at its first frame.
    MapBuilder& Build() {
        MapBuilder& map = board.Build();
        // Exits the builder did not collect itself are listed by hand.
        for (ExitTile* exit : board.gridNode->GetComponentsInChildren<ExitTile>()) {
            // Compares the component itself, so an exit the builder has already collected is not
            // entered a second time. The colour test expects each truck to be told its count
            // exactly once.
            const bool listed = std::any_of(map.Exits().begin(), map.Exits().end(),
                                            [exit](const ExitData& data) { return data.Tile.Raw() == exit; });
            if (!listed) {
                // The cell is read back from the node's position: z is the row and x the column,
                // so x 4, z 0 gives {0, 4}. The casts drop fractions, so this relies on tiles
                // standing at whole numbers.
                const Engine::Vec3 at = exit->GetNode().GetPosition();
                map.Exits().push_back({exit->TargetColor, exit, {static_cast<int>(at.z), static_cast<int>(at.x)},
                                       exit->ExitDirection});
            }
        }
        // The map has to be in place before the node wakes, because the handler counts from it in
        // the frame below.
        handler->Initialize(&map);
        handler->GetNode().SetActive(true);
        board.loop.Frames(1);
        return map;
    }

    // Reads the map's list anew at each call, so a listener calling this sees the board as it is
    // at that moment.
    std::vector<MovableTile*> OnBoard() {
        std::vector<MovableTile*> vehicles;
        for (TilePositionPair& pair : board.map->MovableObjects()) vehicles.push_back(pair.Tile.Get());
        return vehicles;
    }

    Testing::TestBoard board;
    ExitHandler* handler = nullptr;
};

// The accepted flag decides three expectations at once: the answer of CheckMovable, one more stop
// listener, and an empty board after the stop.
struct AcceptCase {
    const char* name;
    ColorType vehicleColor;
    MoveDirection moving;
    bool accepted;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const AcceptCase& c, std::ostream* out) { *out << c.name; }

class ExitAcceptTest : public ExitHandlerTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(ExitAcceptTest, TakesOnlyItsColourInItsDirectionAndThenArrangesTheRemoval) {
    const AcceptCase& c = GetParam();
    ExitTile& exit = Exit({0, 4}, ColorType::Red, MoveDirection::Right);
    MovableTile& vehicle = board.Vehicle("car", {0, 1}, c.vehicleColor);
    Build();
    // Taken after Build as a baseline, so listeners the vehicle already has do not matter; only
    // the one an accepting exit adds is measured.
    const std::size_t listeners = vehicle.onStopMoving.Count();

    EXPECT_EQ(exit.CheckMovable(&vehicle, c.moving), c.accepted);
    EXPECT_EQ(vehicle.onStopMoving.Count(), listeners + (c.accepted ? 1 : 0));

    // The car is the only vehicle, so an empty list means it was removed at this stop. A refused
    // car stops as well but stays listed.
    vehicle.StopMoving();
    EXPECT_EQ(OnBoard().empty(), c.accepted);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitAcceptTest,
    ::testing::Values(AcceptCase{"ItsColourItsDirection", ColorType::Red, MoveDirection::Right, true},
                      AcceptCase{"ItsColourOtherDirection", ColorType::Red, MoveDirection::Left, false},
                      AcceptCase{"ItsColourNoDirection", ColorType::Red, MoveDirection::None, false},
                      AcceptCase{"OtherColourItsDirection", ColorType::Blue, MoveDirection::Right, false}),
    [](const ::testing::TestParamInfo<AcceptCase>& info) { return info.param.name; });

TEST_F(ExitHandlerTest, AMissingVehicleIsRefused) {
    ExitTile& exit = Exit({0, 4}, ColorType::Red, MoveDirection::Right);
    Build();
    EXPECT_FALSE(exit.CheckMovable(nullptr, MoveDirection::Right));
}

TEST_F(ExitHandlerTest, AnExitWithoutAHandlerRefusesRatherThanKeepTheVehicleForGood) {
    ExitTile& exit = Exit({0, 4}, ColorType::Red, MoveDirection::Right);
    exit.GetNode().SetName("Exit red");
    // Replaces the handler that the helper has just set.
    exit.Init(nullptr);
    // Without a colour argument a vehicle is red. Colour and direction both match here, which
    // leaves the absent handler as the reason for the refusal.
    MovableTile& vehicle = board.Vehicle("red1", {0, 1});
    Build();
    Engine::LogCapture log;
    EXPECT_FALSE(exit.CheckMovable(&vehicle, MoveDirection::Right));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"Exit red has no exit handler and cannot take red1"});
}

TEST_F(ExitHandlerTest, EveryExitOfAColourLearnsThatColoursFullCount) {
    auto* redA = Exit({0, 4}, ColorType::Red, MoveDirection::Right).GetNode().AddComponent<CountingTruck>();
    auto* redB = Exit({1, 4}, ColorType::Red, MoveDirection::Right).GetNode().AddComponent<CountingTruck>();
    auto* green = Exit({1, 0}, ColorType::Green, MoveDirection::Left).GetNode().AddComponent<CountingTruck>();
    Exit({0, 0}, ColorType::Blue, MoveDirection::Left);  // no truck behind it
    board.Vehicle("red1", {0, 1});
    board.Vehicle("blue1", {0, 2}, ColorType::Blue);
    board.Vehicle("red2", {1, 2});
    Build();

    // A colour without vehicles has no entry at all, rather than an entry of 0; green is therefore
    // absent.
    EXPECT_EQ(handler->Counts(), (ExitHandler::ColorCounts{{ColorType::Red, 2}, {ColorType::Blue, 1}}));
    // The whole list is compared: {2} means a single call with the full count, not one vehicle for
    // each of the two red exits.
    EXPECT_EQ(redA->counts, std::vector<int>{2});
    EXPECT_EQ(redB->counts, std::vector<int>{2});
    EXPECT_TRUE(green->counts.empty());
}

TEST_F(ExitHandlerTest, ABoardWithoutVehiclesCountsNothing) {
    auto* truck = Exit({0, 4}, ColorType::Red, MoveDirection::Right).GetNode().AddComponent<CountingTruck>();
    Build();
    EXPECT_TRUE(handler->Counts().empty());
    EXPECT_TRUE(truck->counts.empty());
}

// What each listener of a removal sees of the board when it is called.
class RemovalOrderTest : public ExitHandlerTest {
protected:
    void Listen(ExitTile& exit, MovableTile& vehicle) {
        // The listeners copy this helper, since it is a local that is gone by the time they run.
        // The size is read when a listener is called, not when it subscribes.
        auto seen = [this](const std::string& who) { return who + " " + std::to_string(OnBoard().size()); };
        exit.onCarInExit.Subscribe([=, this] { order.push_back(seen("onCarInExit")); });
        exit.onCarExiting.Subscribe(
            [=, this](MovableTile* tile) { order.push_back(seen("onCarExiting " + tile->GetNode().GetName())); });
        vehicle.onRemoveFromMap.Subscribe([=, this](Engine::Vec3) { order.push_back(seen("onRemoveFromMap")); });
        handler->onMovableRemoved.Subscribe([=, this] { order.push_back(seen("onMovableRemoved")); });
    }
    std::vector<std::string> order;
};

TEST_F(RemovalOrderTest, TheTruckHearsFirstAndTheAnnouncementComesLastWithTheListShortened) {
    ExitTile& exit = Exit({0, 4}, ColorType::Red, MoveDirection::Right);
    MovableTile& red1 = board.Vehicle("red1", {0, 4});
    MovableTile& red2 = board.Vehicle("red2", {1, 1});
    Build();
    Listen(exit, red1);

    handler->Remove(&red1, &exit);

    // Two vehicles were on the board, and the first entry already reads 1: red1 has left the list
    // before any of these listeners is called.
    EXPECT_EQ(order, (std::vector<std::string>{"onCarInExit 1", "onCarExiting red1 1", "onRemoveFromMap 1",
                                               "onMovableRemoved 1"}));
    EXPECT_EQ(OnBoard(), std::vector<MovableTile*>{&red2});
}

TEST_F(RemovalOrderTest, TheLastRemovalIsAnnouncedOnAnEmptyList) {
    ExitTile& exit = Exit({0, 4}, ColorType::Red, MoveDirection::Right);
    MovableTile& red1 = board.Vehicle("red1", {0, 4});
    Build();
    Listen(exit, red1);
    handler->Remove(&red1, &exit);
    EXPECT_EQ(order.back(), "onMovableRemoved 0");
}

TEST_F(RemovalOrderTest, AfterRemovalTheVehiclesMoveListenersAreSilenced) {
    ExitTile& exit = Exit({0, 4}, ColorType::Red, MoveDirection::Right);
    MovableTile& red1 = board.Vehicle("red1", {0, 4});
    Build();
    int stops = 0;
    // This counter is itself one of the listeners that the removal silences: it hears the first
    // stop and misses the second.
    red1.onStopMoving.Subscribe([&] { ++stops; });
    ASSERT_TRUE(exit.CheckMovable(&red1, MoveDirection::Right));

    red1.StopMoving();  // the exit takes it off the board
    red1.StopMoving();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(OnBoard().empty());
}

TEST_F(ExitHandlerTest, AnUnknownVehicleLeavesTheListAsItIs) {
    ExitTile& exit = Exit({0, 4}, ColorType::Red, MoveDirection::Right);
    board.Vehicle("red1", {0, 1});
    Build();
    // A vehicle of the same scene that the built map does not list, so Remove finds no entry to
    // take out.
    MovableTile* stranger = board.loop.Scene().CreateNode("stranger")->AddComponent<MovableTile>();
    handler->Remove(stranger, &exit);
    EXPECT_EQ(OnBoard().size(), 1u);
}

// The two modes give opposite results: with ramps the cell stays occupied after the removal,
// without them it becomes free.
struct RampCase {
    bool isExitRamp;
    bool cellFreed;
};

class ExitRampTest : public ExitHandlerTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(ExitRampTest, OnlyWithoutRampsDoesTheRemovalFreeTheVehiclesCell) {
    handler->SetExitRamp(GetParam().isExitRamp);
    ExitTile& exit = Exit({0, 4}, ColorType::Red, MoveDirection::Right);
    MovableTile& red1 = board.Vehicle("red1", {0, 3});
    MapBuilder& map = Build();
    // Makes sure the vehicle held its cell to begin with; otherwise a free cell afterwards would
    // prove nothing about Remove.
    ASSERT_FALSE(map.Cells().At(0, 3).IsFree());

    handler->Remove(&red1, &exit);
    EXPECT_EQ(map.Cells().At(0, 3).IsFree(), GetParam().cellFreed);
}

INSTANTIATE_TEST_SUITE_P(Modes, ExitRampTest, ::testing::Values(RampCase{false, true}, RampCase{true, false}));

}  // namespace
}  // namespace Kestrel
