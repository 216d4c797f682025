/*
 * Plays whole turns of MoveHandler on a small test board and checks their order and timing frame
 * by frame. Vehicles, fences and exits are placed first; Start() then builds the map and connects
 * exits, swipe detector, input flag and handler. Swipe() begins a turn: input closes, targets are
 * planned, a turning wait follows if a vehicle has to rotate, and travel runs at one second per
 * cell. Events are noted with their time since the swipe, so tests can compare both sequence and
 * moment.
 */
#include "game/movement/MoveHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "engine/assets/BoolEvent.h"
#include "game/board/support/TestBoard.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/ExitTile.h"
#include "game/movement/SwipeDetector.h"
#include "game/movement/support/RecordingTweens.h"

namespace Kestrel {
namespace {

using Engine::Vec2i;
using Engine::Vec3;
using Testing::RecordingTweens;

// Plays the shake of a fence; remembers the sides it was asked for.
class RecordingShake : public Engine::Component, public ISideShake {
public:
    bool SetSide(MoveDirection side) override {
        sides.push_back(side);
        return true;
    }
    void Execute(bool) override {}
    std::vector<MoveDirection> sides;
};

// A 2 x 5 board (rows 0 and 1) with a move handler on it; Start() builds the
// board and wires the handler as the composition root would.
class MoveHandlerTest : public ::testing::Test {
protected:
    MoveHandlerTest() { board.Ground(2, 5); }

    // The turns flag is what the recorded tween controller answers when asked to rotate; with
    // true, the turn includes the turning wait. Each stop is noted under the vehicle's name, so
    // tests can time vehicles separately.
    MovableTile& Vehicle(const std::string& name, Vec2i cell, bool turns = false) {
        MovableTile& vehicle = board.Vehicle(name, cell);
        auto* tweens = vehicle.GetNode().AddComponent<RecordingTweens>();
        tweens->turns = turns;
        vehicle.SetTweenController(tweens);
        vehicle.onStopMoving.Subscribe([this, name] { Note("stop " + name); });
        return vehicle;
    }

    static RecordingTweens& Tweens(MovableTile& vehicle) { return *vehicle.GetNode().GetComponent<RecordingTweens>(); }
    // The pushes and shakes a vehicle received.
    static std::vector<std::string> Hits(MovableTile& vehicle) {
        // Leaves out the duration and rotation calls, which belong to the vehicle's own turning
        // and not to a hit.
        std::vector<std::string> hits;
        for (const std::string& call : Tweens(vehicle).calls)
            if (call.starts_with("Push") || call.starts_with("Shake")) hits.push_back(call);
        return hits;
    }

    // The fence's side is given only by its offset from the tile: {0.5, 0, 0} puts it on the +x
    // side.
    RecordingShake& Fence(Vec2i cell, Engine::Vec3 side) {
        Engine::SceneNode* node = board.TileAt(cell).GetNode().CreateChild("Fence");
        node->SetLocalPosition(side);
        auto* shake = node->AddComponent<RecordingShake>();
        node->AddComponent<FenceTile>();
        return *shake;
    }

    ExitTile& Exit(Vec2i cell, ColorType color, MoveDirection direction) {
        // The handler is made with the first exit, so a board without exits keeps a null pointer
        // and Start() skips the exit setup.
        if (!exits) exits = board.loop.Scene().CreateNode("Exits")->AddComponent<ExitHandler>();
        auto* exit = board.TileAt(cell).GetNode().AddComponent<ExitTile>();
        exit->TargetColor = color;
        exit->ExitDirection = direction;
        exit->Init(exits);
        return *exit;
    }

    void Start(bool ramps = false) {
        // The map has to exist before the exits and the move handler, which are both initialized
        // with it.
        MapBuilder& map = board.Build();
        if (exits) {
            exits->Initialize(&map);
            exits->SetExitRamp(ramps);
        }
        swipe = board.loop.Scene().CreateNode("Swipe")->AddComponent<SwipeDetector>();
        swipe->SetInput(&input);
        handler = board.loop.Scene().CreateNode("Moves")->AddComponent<MoveHandler>();
        handler->SetInput(&input);
        // The exits and the move handler each hold their own ramp setting, and both must get the
        // same value or they would plan for different targets.
        handler->SetExitOnRamp(ramps);
        handler->Initialize(swipe, &map);
        // Subscribed after Initialize, so the opening of input during setup is not noted and the
        // event list of a test begins with its swipe.
        handler->onStartMoving.Subscribe([this](MoveDirection) { Note("onStartMoving"); });
        handler->onEndMoving.Subscribe(
            [this](MoveDirection) { Note(input.IsActive() ? "onEndMoving input open" : "onEndMoving input closed"); });
        input.Subscribe([this](std::string) { Note(input.IsActive() ? "input opened" : "input closed"); });
        board.loop.Frames(1);
    }

    void Swipe(MoveDirection direction) {
        // Taken before the handler runs, so events raised inside HandleSwipe itself count as time
        // 0.
        swipeTime = Now();
        handler->HandleSwipe(SwipeDetector::ScreenVector(direction), direction);
    }

    // Frames until the turn is over (input open again), at most a minute.
    void FinishTurn() {
        // Both conditions are needed: during the turning wait IsMoving is still false, and only
        // the closed input shows that the turn is not over.
        for (int frame = 0; frame < 3600 && !(input.IsActive() && !handler->IsMoving); ++frame) board.loop.Frames(1);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(input.IsActive());
    }

    double Now() { return board.Loop().Time().Time(); }
    void Note(const std::string& what) { events.push_back({what, Now() - swipeTime}); }

    // When the event first happened, seconds after the swipe; -1 if never.
    double TimeOf(const std::string& what) const {
        for (const auto& [name, at] : events)
            if (name == what) return at;
        return -1;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.first);
        return names;
    }

    Vec2i PositionOf(const std::string& name) {
        return board.vehicles->Find(name)->GetComponent<MovableTile>()->Position();
    }
    // Reads the map, not the vehicle. The two differ during the turning wait: Position() already
    // gives the target while the map still has the vehicle on its old cell.
    MovableTile* OnCell(Vec2i cell) { return board.map->Cells()[cell].Movable.Get(); }

    static constexpr double kFrame = 1.0 / 60;
    // The travel starts in the frame after the swipe and the first step in
    // the frame after that.
    static constexpr double kSlack = 3 * kFrame;

    Testing::TestBoard board;
    Engine::BoolEvent input{"Input"};
    SwipeDetector* swipe = nullptr;
    MoveHandler* handler = nullptr;
    ExitHandler* exits = nullptr;
    std::vector<std::pair<std::string, double>> events;
    double swipeTime = 0;
};

TEST_F(MoveHandlerTest, InitializeOpensInput) {
    // Closed beforehand, so an open flag after Start() can come only from the setup.
    input.IsActive(false);
    Start();
    EXPECT_TRUE(input.IsActive());
}

TEST_F(MoveHandlerTest, ATrainArrivesFrontFirstAndTheRearBumpsTheFrontWhenItArrives) {
    MovableTile& rear = Vehicle("rear", {0, 1});
    MovableTile& front = Vehicle("front", {0, 3});
    // Raised by 0.25 to show that travel changes the place on the ground and keeps the height.
    rear.GetNode().SetPosition({1.5f, 0.25f, 0.5f});
    Start();

    Swipe(MoveDirection::Right);
    EXPECT_FALSE(input.IsActive());
    FinishTurn();

    // No vehicle turned, so travel starts at once; one second per cell.
    EXPECT_NEAR(TimeOf("onStartMoving"), 0, 1.5 * kFrame);
    EXPECT_NEAR(TimeOf("stop front"), 1, kSlack);
    EXPECT_NEAR(TimeOf("stop rear"), 2, kSlack);
    // In a turn with vehicles onEndMoving comes first and input opens after it, so listeners of
    // the end still find input closed.
    EXPECT_EQ(Names(), (std::vector<std::string>{"input closed", "onStartMoving", "stop front", "stop rear",
                                                 "onEndMoving input closed", "input opened"}));
    // Facing +z and hit from the side: the front vehicle shakes, once.
    EXPECT_EQ(Hits(front), std::vector<std::string>{"Shake Left"});
    EXPECT_TRUE(Hits(rear).empty());

    EXPECT_EQ(rear.Position(), (Vec2i{0, 3}));
    EXPECT_EQ(front.Position(), (Vec2i{0, 4}));
    // The centre of column 3 is x = 3.5. The rear goes two cells, from 1 to 3, because the front
    // ends on column 4.
    EXPECT_EQ(rear.GetNode().GetPosition(), (Vec3{3.5f, 0.25f, 0.5f}));
    EXPECT_EQ(front.GetNode().GetPosition(), (Vec3{4.5f, 0, 0.5f}));
    EXPECT_EQ(OnCell({0, 1}), nullptr);
    EXPECT_EQ(OnCell({0, 3}), &rear);
    EXPECT_EQ(OnCell({0, 4}), &front);
    EXPECT_FALSE(handler->IsMoving);
}

TEST_F(MoveHandlerTest, TheBumpWaitsForTheArrival) {
    Vehicle("rear", {0, 1});
    MovableTile& front = Vehicle("front", {0, 3});
    Start();
    Swipe(MoveDirection::Right);
    // At 1.5 s the front has finished its one cell and the rear is still on its second, so a bump
    // tied to the front's own stop would show up here.
    board.loop.Seconds(1.5f);
    EXPECT_GE(TimeOf("stop front"), 0);
    EXPECT_TRUE(Hits(front).empty());
    FinishTurn();
    EXPECT_EQ(Hits(front).size(), 1u);
}

TEST_F(MoveHandlerTest, TheThreeStatesOfATurnWithATurningWait) {
    MovableTile& car = Vehicle("car", {0, 1}, /*turns=*/true);
    Start();
    ASSERT_TRUE(input.IsActive());
    ASSERT_FALSE(handler->IsMoving);

    Swipe(MoveDirection::Right);
    // Turning: input closed, not travelling; the vehicle already knows its
    // target, the board still shows it where it was.
    EXPECT_FALSE(input.IsActive());
    EXPECT_FALSE(handler->IsMoving);
    EXPECT_EQ(car.Position(), (Vec2i{0, 4}));
    EXPECT_EQ(OnCell({0, 1}), &car);
    // The vehicle gets the same 0.3 s as the turning wait, so its rotation and the wait end
    // together.
    EXPECT_EQ(Tweens(car).calls, (std::vector<std::string>{"Duration " + std::to_string(0.3f), "RotateTowards"}));

    // Still inside the 0.3 s wait; the further 0.1 s below goes past its end.
    board.loop.Seconds(0.25f);
    EXPECT_FALSE(handler->IsMoving);
    EXPECT_EQ(TimeOf("onStartMoving"), -1);

    // Travelling: after the turning wait the board shows the targets.
    board.loop.Seconds(0.1f);
    EXPECT_TRUE(handler->IsMoving);
    EXPECT_NEAR(TimeOf("onStartMoving"), 0.3, kFrame);
    EXPECT_EQ(OnCell({0, 1}), nullptr);
    EXPECT_EQ(OnCell({0, 4}), &car);
    EXPECT_FALSE(input.IsActive());

    // Idle again once it has arrived: 0.3 s + 3 cells.
    FinishTurn();
    EXPECT_NEAR(TimeOf("stop car"), 3.3, kSlack);
    EXPECT_FALSE(handler->IsMoving);
}

TEST_F(MoveHandlerTest, TheVehiclesTakeTheirFirstStepTheFrameAfterTheTurningWaitEnds) {
    // Per-frame hooks run before waiting routines: the frame in which the
    // wait ends writes the board, and travel begins at the next one (its
    // first step puts the vehicle on its start, the second moves it).
    MovableTile& car = Vehicle("car", {0, 1}, /*turns=*/true);
    Start();
    const Vec3 start = car.GetNode().GetPosition();
    Swipe(MoveDirection::Right);
    int waitEnded = -1;
    int firstStep = -1;
    // Stops at the first visible change of position, or after one second if the vehicle never
    // moves.
    for (int frame = 1; frame <= 60 && firstStep < 0; ++frame) {
        board.loop.Frames(1);
        if (waitEnded < 0 && handler->IsMoving) waitEnded = frame;
        // Compared with the position before the swipe, so the step that only puts the vehicle on
        // its start does not count.
        if (car.GetNode().GetPosition() != start) firstStep = frame;
    }
    ASSERT_GT(waitEnded, 0);
    // With the wait ending in frame 18, frame 19 places the vehicle on its start and frame 20 is
    // the first to move it.
    EXPECT_EQ(firstStep, waitEnded + 2);
    EXPECT_EQ(waitEnded, 18) << "0.3 s at 60 Hz";
}

TEST_F(MoveHandlerTest, ASwipeDuringATurnIsIgnored) {
    Vehicle("car", {0, 1}, /*turns=*/true);
    Start();
    Swipe(MoveDirection::Right);
    Swipe(MoveDirection::Up);  // while turning
    // One second covers the 0.3 s wait and about 0.7 s of a three second trip, so the next swipe
    // falls in mid-travel.
    board.loop.Seconds(1);
    Swipe(MoveDirection::Left);  // while travelling
    // An accepted swipe would have replaced the direction, so Right shows that both later ones
    // were dropped, not queued.
    EXPECT_EQ(handler->Direction(), MoveDirection::Right);
    FinishTurn();
    EXPECT_EQ(PositionOf("car"), (Vec2i{0, 4}));
}

TEST_F(MoveHandlerTest, AVehicleThatCannotMoveStopsAndBumpsAtOnceWhileOthersTravel) {
    MovableTile& stuck = Vehicle("stuck", {1, 0});
    RecordingShake& fence = Fence({1, 0}, {0.5f, 0, 0});  // its own +x side
    Vehicle("free", {0, 0});
    Start();

    Swipe(MoveDirection::Right);
    board.loop.Frames(3);
    // Three frames are enough: a vehicle with no way to go hits the fence at once, while the free
    // one needs four seconds.
    EXPECT_EQ(fence.sides, std::vector<MoveDirection>{MoveDirection::Right});
    EXPECT_NEAR(TimeOf("stop stuck"), 0, kSlack);
    EXPECT_EQ(TimeOf("stop free"), -1);
    // Only the free vehicle still has a record; the stuck one has finished its part of the turn.
    EXPECT_EQ(handler->ObjectsToMove().size(), 1u);

    FinishTurn();
    EXPECT_EQ(stuck.Position(), (Vec2i{1, 0}));
    EXPECT_EQ(OnCell({1, 0}), &stuck);
    EXPECT_EQ(PositionOf("free"), (Vec2i{0, 4}));
    // Still a single shake after the whole turn, so the end of travel does not repeat the early
    // bump.
    EXPECT_EQ(fence.sides.size(), 1u);
}

TEST_F(MoveHandlerTest, ATurnWithoutVehiclesOpensInputBeforeItEnds) {
    Start();
    Swipe(MoveDirection::Up);
    board.loop.Frames(2);
    // The reverse of the order in a turn with vehicles: input is open before onEndMoving, and
    // onStartMoving is not raised because nothing travels.
    EXPECT_EQ(Names(), (std::vector<std::string>{"input closed", "input opened", "onEndMoving input open"}));
    EXPECT_FALSE(handler->IsMoving);
}

TEST_F(MoveHandlerTest, AVehicleOffTheGroundEndsItsPartOfTheTurnAtOnceSoTheTurnEnds) {
    // The vehicle is placed on a cell without ground, so no target can be worked out for it.
    board.Hole({0, 2});
    Vehicle("stray", {0, 2});
    Vehicle("car", {1, 0});
    Engine::LogCapture log;
    Start();

    Swipe(MoveDirection::Right);
    FinishTurn();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "endPosition not calculated for stray"));
    EXPECT_NEAR(TimeOf("stop stray"), 0, kSlack);
    EXPECT_EQ(PositionOf("stray"), (Vec2i{0, 2}));
    EXPECT_EQ(PositionOf("car"), (Vec2i{1, 4}));
    // The end comes from the car's four cells, 0 to 4. The stray neither holds the turn open nor
    // cuts it short.
    EXPECT_NEAR(TimeOf("onEndMoving input closed"), 4, kSlack);
}

// One way of leaving through the exit at (0, 4). The target is where the vehicle stops: the exit
// cell itself without ramps, the cell before it with ramps.
struct RampCase {
    const char* name;
    bool ramps;
    Vec2i start;
    Vec2i target;
    bool onExitCellWhileTravelling;
};

// GoogleTest looks this function up to print a parameter, so failures show the case name instead
// of raw bytes.
void PrintTo(const RampCase& c, std::ostream* out) { *out << c.name; }

class MoveHandlerRampTest : public MoveHandlerTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(MoveHandlerRampTest, ALeavingVehicleIsTakenOffTheBoardWhenItArrives) {
    const RampCase& c = GetParam();
    Exit({0, 4}, ColorType::Red, MoveDirection::Right);
    MovableTile& car = Vehicle("car", c.start, /*turns=*/true);
    std::vector<Vec3> removed;
    car.onRemoveFromMap.Subscribe([&](Vec3 direction) { removed.push_back(direction); });
    Start(c.ramps);

    Swipe(MoveDirection::Right);
    // Known as soon as the swipe is planned, before any frame has run.
    EXPECT_TRUE(car.IsExiting());
    EXPECT_EQ(car.Position(), c.target);
    EXPECT_EQ(Tweens(car).calls.back(), "RotateTowards");
    // Just past the 0.3 s wait, when the board has been rewritten but the vehicle has not left
    // yet.
    board.loop.Seconds(0.35f);
    EXPECT_EQ(OnCell({0, 4}) == &car, c.onExitCellWhileTravelling);
    // Holds even for NextToTheRamp, whose target is its start cell: a vehicle leaving over a ramp
    // is off the cells once travel begins.
    EXPECT_EQ(OnCell(c.start), nullptr);

    FinishTurn();
    // Removed exactly once, with the direction of the swipe.
    EXPECT_EQ(removed, std::vector<Vec3>{Vec3::Right()});
    EXPECT_TRUE(board.map->MovableObjects().empty());
    for (int column = 0; column < 5; ++column) EXPECT_EQ(OnCell({0, column}), nullptr) << column;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MoveHandlerRampTest,
    ::testing::Values(RampCase{"IntoTheExitCell", false, {0, 1}, {0, 4}, true},
                      RampCase{"UpToTheRamp", true, {0, 1}, {0, 3}, false},
                      // Next to the ramp it does not travel, yet still turns towards the exit.
                      RampCase{"NextToTheRamp", true, {0, 3}, {0, 3}, false}),
    [](const ::testing::TestParamInfo<RampCase>& info) { return info.param.name; });

TEST_F(MoveHandlerTest, AStillVehicleNextToANonRampExitNeverTurns) {
    Exit({0, 4}, ColorType::Blue, MoveDirection::Right);  // refuses red
    MovableTile& car = Vehicle("car", {0, 3}, /*turns=*/true);
    Start();
    Swipe(MoveDirection::Right);
    // The recorder would have agreed to turn, so the empty list shows that it was never asked. The
    // exit takes only blue, and the vehicle has no other cell to go to.
    EXPECT_TRUE(Tweens(car).calls.empty());
    EXPECT_EQ(handler->CountObjectsToRotate(), 0);
    FinishTurn();
}

TEST_F(MoveHandlerTest, DebuggingLogsEveryVehiclesPlan) {
    Vehicle("car", {0, 1});
    Start();
    handler->SetDebugging(true);
    Engine::LogCapture log;
    Swipe(MoveDirection::Right);
    // Checked before any frame runs: the plan is logged within the swipe itself, as start cell and
    // target cell.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "car on Right : (0, 1) => (0, 4)"));
    FinishTurn();
}

TEST_F(MoveHandlerTest, MoveObjectRefusesASecondRecordAndADestroyedVehicle) {
    MovableTile& car = Vehicle("car", {0, 1});
    MovableTile& gone = Vehicle("gone", {1, 1});
    Start();
    EXPECT_NE(handler->MoveObject(&car, {0, 1}, {0, 2}, false), nullptr);
    // The vehicle already has a record from the call above. A second one would give it two targets
    // in the same turn.
    EXPECT_EQ(handler->MoveObject(&car, {0, 1}, {0, 3}, false), nullptr);
    EXPECT_EQ(handler->MoveObject(nullptr, {0, 1}, {0, 3}, false), nullptr);
    // No frame runs in between, so the refusal must hold from the moment of Destroy, while the
    // test still has its reference.
    board.Loop().Destroy(&gone.GetNode());
    EXPECT_EQ(handler->MoveObject(&gone, {1, 1}, {1, 3}, false), nullptr);
}

TEST_F(MoveHandlerTest, InTheEditorTheDisplayCopyFollowsTheBoard) {
    // Set before Start(), so that the map is already built in editor mode.
    board.Loop().Flags().isEditor = true;
    MovableTile& rear = Vehicle("rear", {0, 0});
    MovableTile& front = Vehicle("front", {0, 2});
    Start();
    ASSERT_EQ(board.map->ListCell({0, 0})->Movable.Get(), &rear);
    Swipe(MoveDirection::Right);
    FinishTurn();
    // The front goes from column 2 to 4 and the rear from 0 to 3. Both old cells must be emptied
    // in the copy as well, or a vehicle would be shown twice.
    EXPECT_EQ(board.map->ListCell({0, 0})->Movable.Get(), nullptr);
    EXPECT_EQ(board.map->ListCell({0, 2})->Movable.Get(), nullptr);
    EXPECT_EQ(board.map->ListCell({0, 3})->Movable.Get(), &rear);
    EXPECT_EQ(board.map->ListCell({0, 4})->Movable.Get(), &front);
}

TEST_F(MoveHandlerTest, WithoutASharedInputFlagTurnsStillNeverOverlap) {
    Vehicle("car", {0, 1});
    Start();
    // Without the flag, only the handler's own state can refuse a swipe during a turn.
    handler->SetInput(nullptr);
    Swipe(MoveDirection::Right);
    board.loop.Seconds(1);
    Swipe(MoveDirection::Up);
    EXPECT_EQ(handler->Direction(), MoveDirection::Right);
    // Four seconds in all for a trip of three cells, so the turn is over and the next Up is
    // accepted.
    board.loop.Seconds(3);
    EXPECT_FALSE(handler->IsMoving);
    Swipe(MoveDirection::Up);
    EXPECT_EQ(handler->Direction(), MoveDirection::Up);
}

}  // namespace
}  // namespace Kestrel
