/*
 * Checks how a level ends: ExitHandler removes a vehicle and announces it, EndGameHandler looks
 * whether the board's vehicle list is empty, raises its event, switches swipes off and, after a
 * wait, asks the level manager for the next level. The first group of tests runs without a level
 * manager and covers the event and the swipes. The second group starts a real game and counts
 * level changes around the wait. EndGameHandler listens only from its first frame on, so tests run
 * a frame before they remove vehicles.
 */
#include "game/exits/EndGameHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/TouchInput.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TileGrid.h"
#include "game/board/MapBuilder.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/ExitTile.h"
#include "game/levels/LevelManagerFixture.h"
#include "game/movement/MovableTile.h"
#include "game/movement/SwipeDetector.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

// The level-end wiring of a level scene, with vehicles listed on the board
// by hand: the end of a level only looks at the board's vehicle list.
class EndOfLevel {
public:
    // Without a manager the handler gets null, which it must cope with.
    explicit EndOfLevel(Engine::Scene& scene, LevelManager* manager = nullptr) {
        Engine::SceneNode* gridNode = scene.CreateNode("Grid");
        map = gridNode->AddComponent<MapBuilder>();
        map->SetTilemap(gridNode->AddComponent<Engine::TileGrid>());
        exits = scene.CreateNode("Exits")->AddComponent<ExitHandler>();
        exits->Initialize(map);
        exit = scene.CreateNode("Exit")->AddComponent<ExitTile>();
        exit->Init(exits);
        swipe = scene.CreateNode("Swipe")->AddComponent<SwipeDetector>();
        end = scene.CreateNode("End")->AddComponent<EndGameHandler>();
        end->Initialize(map, swipe, manager);
        end->SetExitHandler(exits);
        // The callback keeps this pointer, so an EndOfLevel must stay at its address as long as
        // the handler can raise the event.
        end->onEndGame.Subscribe([this] {
            ++ends;
            inputWhenEnded = swipe->InputIsActive;
        });
        // Two vehicles, so that one removal can leave the board occupied and the next one can
        // empty it.
        for (const char* name : {"red1", "red2"}) {
            auto* vehicle = scene.CreateNode(name)->AddComponent<MovableTile>();
            map->MovableObjects().emplace_back(vehicle);
            vehicles.push_back(vehicle);
        }
    }

    // Walks this class's own list, because each removal takes an entry out of the board's list.
    void RemoveAll() {
        for (MovableTile* vehicle : vehicles) exits->Remove(vehicle, exit);
    }

    MapBuilder* map;
    ExitHandler* exits;
    ExitTile* exit;
    SwipeDetector* swipe;
    EndGameHandler* end;
    std::vector<MovableTile*> vehicles;
    int ends = 0;
    // Starts as true and means something only once ends has gone up, since the callback is what
    // fills it.
    bool inputWhenEnded = true;
};

class EndGameHandlerTest : public ::testing::Test {
protected:
    Testing::TestLoop test;
    // Uses the scene of test, so test has to be declared first.
    EndOfLevel level{test.Scene()};
};

TEST_F(EndGameHandlerTest, SwitchesSwipesOnWhenTheLevelStarts) {
    // Switched off by hand, so the first frame has something to change.
    level.swipe->InputIsActive = false;
    test.Frames(1);
    EXPECT_TRUE(level.swipe->InputIsActive);
}

TEST_F(EndGameHandlerTest, ARemovalThatLeavesVehiclesDoesNothing) {
    test.Frames(1);
    level.exits->Remove(level.vehicles[0], level.exit);
    // Time passes so that a delayed reaction would show too, not just an immediate one.
    test.Seconds(1);
    EXPECT_EQ(level.ends, 0);
    EXPECT_TRUE(level.swipe->InputIsActive);
    EXPECT_FALSE(level.end->HasEnded());
}

TEST_F(EndGameHandlerTest, TheLastRemovalEndsTheLevelOnceAndSwitchesSwipesOffInTheSameCall) {
    test.Frames(1);
    level.RemoveAll();
    // No frame has run since the removals, so the event and the switch-off must have happened
    // inside the last Remove().
    EXPECT_EQ(level.ends, 1);
    EXPECT_FALSE(level.swipe->InputIsActive);
    // The event comes first; swipes are switched off right after it.
    EXPECT_TRUE(level.inputWhenEnded);

    // The vehicle list is still empty, so this would end the level again if the handler didn't
    // remember that it has ended.
    level.exits->onMovableRemoved();  // a stray announcement on the empty board
    test.Seconds(1);
    EXPECT_EQ(level.ends, 1);
}

TEST_F(EndGameHandlerTest, WithoutALevelManagerTheLevelStillEnds) {
    test.Frames(1);
    level.RemoveAll();
    test.Seconds(1);
    EXPECT_EQ(level.ends, 1);
    EXPECT_FALSE(level.swipe->InputIsActive);
}

TEST_F(EndGameHandlerTest, BeforeItsFirstFrameItHearsNoRemovals) {
    // The board is emptied before any frame has run, so nobody is listening when the last vehicle
    // goes.
    level.RemoveAll();
    EXPECT_EQ(level.ends, 0);
}

// With the real level manager, which asks for the next level scene.
class EndGameHandOverTest : public Testing::LevelManagerFixture {
protected:
    void SetUp() override {
        LevelManagerFixture::SetUp();
        ReturningPlayer(0, 1, 0, 0);
        manager = StartGame();
        ASSERT_EQ(loop.Loop().ActiveSceneName(), "Level 1");
        level = std::make_unique<EndOfLevel>(loop.Scene(), manager);
        // Gives the handler its first frame, from which it hears removals.
        loop.Frames(1);
        // Read last, so that level changes made while starting the game are not counted by the
        // tests.
        changesBefore = levelChanges;
    }

    LevelManager* manager = nullptr;
    // Holds plain pointers into the scene of Level 1, so the tests use it only until the level
    // changes.
    std::unique_ptr<EndOfLevel> level;
    int changesBefore = 0;
};

TEST_F(EndGameHandOverTest, TheNextLevelIsAskedForAfterTheWaitNotEarlier) {
    level->end->waitSeconds = 0.5f;
    level->RemoveAll();
    // After 0.45 s the wait of 0.5 s is not over; the next 0.1 s brings the total to 0.55 s and
    // past it.
    loop.Seconds(0.45f);
    EXPECT_EQ(levelChanges, changesBefore);
    loop.Seconds(0.1f);
    EXPECT_EQ(levelChanges, changesBefore + 1);
    EXPECT_EQ(ActiveScene(), "Level 2");
}

TEST_F(EndGameHandOverTest, EvenWithoutAWaitTheHandOverIsNeverInsideTheRemoval) {
    level->end->waitSeconds = 0;
    int changesInRemoval = -1;
    // Runs on each removal and keeps the count from the last one, the removal that ends the level.
    // The start value -1 would show that it never ran.
    level->exits->onMovableRemoved.Subscribe([&] { changesInRemoval = levelChanges; });
    level->RemoveAll();
    EXPECT_EQ(changesInRemoval, changesBefore);
    EXPECT_EQ(levelChanges, changesBefore);
    // Even a wait of 0 hands over in a later frame, so the scene isn't replaced while ExitHandler
    // is still at work in it.
    loop.Frames(1);
    EXPECT_EQ(levelChanges, changesBefore + 1);
}

TEST_F(EndGameHandOverTest, ASceneDestroyedDuringTheWaitAsksForNothing) {
    level->RemoveAll();
    // The pending wait goes with the handler's node, so nothing is left to call the manager.
    loop.Loop().Destroy(&level->end->GetNode());
    loop.Seconds(1);
    EXPECT_EQ(levelChanges, changesBefore);
}

TEST_F(EndGameHandOverTest, TheSwipeDetectorForgetsItsLastDirectionWhenTheLevelChanges) {
    // Continuous swipes never repeat a direction within one touch, unless the
    // level changed meanwhile. This detector lives beside the manager, so the
    // scene load does not take it away.
    auto* swipe = loop.Loop().PersistentScene().CreateNode("Swipe")->AddComponent<SwipeDetector>();
    // The manager is how this detector learns of a level change.
    swipe->SetLevelManager(manager);
    swipe->SetDetectSwipeContinuously(true);
    std::vector<MoveDirection> swipes;
    swipe->onSwipe.Subscribe([&](Engine::Vec2i, MoveDirection direction) { swipes.push_back(direction); });
    Engine::TouchInput& touch = loop.Loop().Input();
    touch.Press({540, 960});
    touch.MoveTo({1140, 960});
    loop.Frames(2);
    // Another 600 to the right within the same touch: the same direction again, so it is not
    // reported and the list still has one entry.
    touch.MoveTo({1740, 960});
    loop.Frames(1);
    ASSERT_EQ(swipes, std::vector<MoveDirection>{MoveDirection::Right});

    manager->LoadLevel(1);
    // The touch was never lifted. Only the level change made the detector forget Right, so the
    // same kind of move is reported a second time.
    touch.MoveTo({2340, 960});
    loop.Frames(1);
    EXPECT_EQ(swipes, (std::vector<MoveDirection>{MoveDirection::Right, MoveDirection::Right}));
}

}  // namespace
}  // namespace Kestrel
