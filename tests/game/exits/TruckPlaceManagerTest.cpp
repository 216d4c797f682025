/*
 * Checks how the truck behind an exit gives places to the vehicles leaving there. From the
 * announced count the manager works out how many containers it needs and copies the template for
 * those the scene lacks. Each vehicle that leaves becomes a child of the container holding the
 * next slot, and its drive gets that place as a local target. When a vehicle starts a new
 * container, the filled ones rise by one unit. Places must exist before the count is announced,
 * since slots and copies come from the template. The last test runs the same path through a real
 * board and exit handler.
 */
#include "game/exits/TruckPlaceManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/board/support/TestBoard.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/ExitTile.h"
#include "game/exits/ExitsComponents.h"
#include "game/movement/MovementComponents.h"
#include "game/exits/MovePositionTween.h"
#include "game/exits/MovingOnTrackAnimationController.h"
#include "game/exits/TruckContainer.h"
#include "game/exits/TruckPlace.h"
#include "game/movement/MovableTile.h"
#include "support/MathAssertions.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Vec3;
using Testing::Near;

// An exit at world (4, 0, 0) whose truck stands behind it at (6, 0, 0): a
// template container with places one unit apart along z, copies made next
// to it. Vehicles carry an exit drive controller with its position tween.
class TruckPlaceManagerTest : public ::testing::Test {
protected:
    // The library's source answers every request with nothing, so the tests use no stored content.
    // The component types are registered before the first container is copied.
    TruckPlaceManagerTest() : library(test.Loop(), types, [](const std::string&) { return std::nullopt; }) {
        RegisterExitsComponents(types);
        RegisterMovementComponents(types);
        exitNode = test.Scene().CreateNode("Exit");
        exitNode->SetPosition({4, 0, 0});
        truck = exitNode->CreateChild("Truck");
        truck->SetLocalPosition({2, 0, 0});
        container = truck->CreateChild("Container");
        template_ = container->AddComponent<TruckContainer>();
        exit = exitNode->AddComponent<ExitTile>();
        manager = exitNode->AddComponent<TruckPlaceManager>();
        manager->SetContainersParent(truck);
    }

    // Each place stands at z equal to its index, so the z of a vehicle's target tells which place
    // it was given.
    void Places(const std::vector<int>& indices) {
        for (int index : indices) {
            Engine::SceneNode* place = container->CreateChild("Place" + std::to_string(index));
            place->SetLocalPosition({0, 0, static_cast<float>(index)});
            place->AddComponent<TruckPlace>()->Index = index;
        }
    }

    // The exit handler announces the count before the manager's first frame.
    void Start(int count) {
        manager->SetColorCount(count);
        test.Frames(1);
    }

    // The vehicle stands at the exit and has no clip player, so the tests begin its drive by hand
    // where they need it.
    MovableTile& Vehicle() {
        Engine::SceneNode* node = test.Scene().CreateNode("car" + std::to_string(vehicles.size()));
        node->SetPosition({4, 0, 0});
        auto* tile = node->AddComponent<MovableTile>();
        auto* drive = node->AddComponent<MovingOnTrackAnimationController>();
        auto* forward = node->AddComponent<MovePositionTween>();
        drive->SetForwardTween(forward);
        tile->SetAnimation(drive);
        vehicles.push_back(tile);
        return *tile;
    }

    MovingOnTrackAnimationController& Drive(MovableTile& tile) {
        return *tile.GetNode().GetComponent<MovingOnTrackAnimationController>();
    }

    // The vehicle leaves through the exit.
    MovableTile& Leave() {
        // Raises the exit's event directly, which needs neither a board nor an exit handler.
        MovableTile& tile = Vehicle();
        exit->onCarExiting(&tile);
        return tile;
    }

    // Containers start at local height 0, so each value is the number of rises a container has
    // completed.
    std::vector<float> ContainerHeights() {
        std::vector<float> heights;
        for (const auto& c : manager->Containers()) heights.push_back(c->GetNode().GetLocalPosition().y);
        return heights;
    }

    // Members are constructed in this order, and the library's constructor takes both the loop and
    // the registry, so they have to come first.
    Testing::TestLoop test;
    Engine::ComponentTypeRegistry types;
    Engine::ContentLibrary library;
    Engine::SceneNode* exitNode = nullptr;
    Engine::SceneNode* truck = nullptr;
    Engine::SceneNode* container = nullptr;
    TruckContainer* template_ = nullptr;
    ExitTile* exit = nullptr;
    TruckPlaceManager* manager = nullptr;
    std::vector<MovableTile*> vehicles;
};

TEST_F(TruckPlaceManagerTest, SevenVehiclesInContainersOfThreeFillThemInOrderAndLiftTheFullOnes) {
    Places({0, 1, 2});
    Start(7);
    EXPECT_EQ(manager->MaxPlaces(), 7);
    // Seven vehicles at three to a container need three containers, rounded up, which gives nine
    // slots for seven places in use.
    ASSERT_EQ(manager->Containers().size(), 3u);
    EXPECT_EQ(manager->Slots().size(), 9u);
    EXPECT_EQ(manager->Containers()[0].Get(), template_);
    for (const auto& copy : manager->Containers()) {
        EXPECT_EQ(copy->GetNode().GetParent(), truck);
        EXPECT_EQ(copy->GetNode().GetLocalPosition(), Vec3::Zero());  // the template's placement
    }

    struct Expected {
        int container;
        Vec3 place;
        float drive;
        std::vector<float> heights;  // once the rises of this arrival are over
    };
    // The drive takes 0.2 s for the first place of a container and 0.2 s more for each further
    // one. Heights change only when a container is begun: the fourth vehicle lifts container 0,
    // the seventh lifts containers 0 and 1, giving {2, 1, 0}.
    const Expected expected[] = {
        {0, {0, 0, 0}, 0.2f, {0, 0, 0}}, {0, {0, 0, 1}, 0.4f, {0, 0, 0}}, {0, {0, 0, 2}, 0.6f, {0, 0, 0}},
        {1, {0, 0, 0}, 0.2f, {1, 0, 0}}, {1, {0, 0, 1}, 0.4f, {1, 0, 0}}, {1, {0, 0, 2}, 0.6f, {1, 0, 0}},
        {2, {0, 0, 0}, 0.2f, {2, 1, 0}},
    };
    for (const Expected& e : expected) {
        MovableTile& tile = Leave();
        SCOPED_TRACE(tile.GetNode().GetName());
        EXPECT_EQ(tile.GetNode().GetParent(), &manager->Containers()[e.container]->GetNode());
        EXPECT_TRUE(Near(tile.GetNode().GetPosition(), {4, 0, 0}));  // re-parented where it stood
        EXPECT_TRUE(Near(Drive(tile).TargetPosition, e.place));
        EXPECT_FLOAT_EQ(Drive(tile).TweenDuration(), e.drive);
        // A rise takes 0.2 s, so it is over before the heights are read.
        test.Seconds(0.25f);
        EXPECT_EQ(ContainerHeights(), e.heights);
    }
}

TEST_F(TruckPlaceManagerTest, WithOnePlaceEveryVehicleLiftsAllTheFilledContainersAgain) {
    Places({0});
    Start(4);
    std::vector<std::vector<float>> heights;
    for (int i = 0; i < 4; ++i) {
        Leave();
        test.Seconds(0.25f);
        heights.push_back(ContainerHeights());
    }
    // With one place each, every vehicle after the first begins a new container, so container 0
    // rises three times, container 1 twice and container 2 once.
    EXPECT_EQ(heights, (std::vector<std::vector<float>>{{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 1, 0}}));
}

TEST_F(TruckPlaceManagerTest, RisesInQuickSuccessionLoseNoHeight) {
    Places({0});
    Start(3);
    Leave();
    Leave();
    test.Frames(3);  // the first rise is under way
    // Container 0 is still on its way to 1 when it is told to rise again. The new goal must build
    // on the old goal, 1 + 1 = 2; counting from the current height would leave it short.
    Leave();
    test.Seconds(0.5f);
    EXPECT_EQ(ContainerHeights(), (std::vector<float>{2, 1, 0}));
}

TEST_F(TruckPlaceManagerTest, AVehicleDrivesOntoItsPlaceAndRisesWithItsContainer) {
    Places({0, 1});
    Start(3);
    MovableTile& first = Leave();
    Leave();
    Drive(first).DriveToTargetPlace();
    test.Seconds(0.3f);
    // The first place is at the container's origin, and the container stands at world x 4 + 2 = 6.
    EXPECT_TRUE(Near(first.GetNode().GetPosition(), {6, 0, 0}));
    Leave();  // the first container is full and rises
    test.Seconds(0.3f);
    // The vehicle is a child of the container, so it is lifted along without a tween of its own.
    EXPECT_TRUE(Near(first.GetNode().GetPosition(), {6, 1, 0}));
}

TEST_F(TruckPlaceManagerTest, AStopOfTheDriveRewindsItBeforeTheVehicleIsParented) {
    Places({0});
    Start(2);
    MovableTile& tile = Vehicle();
    auto* forward = Drive(tile).ForwardTween();
    // After 0.5 s of this one-second move the vehicle is well away from the exit. Without the
    // rewind it would be parented at that halfway point.
    forward->SetTarget(Vec3{0, 0, 9}).SetDuration(1).Execute(true);
    test.Seconds(0.5f);
    exit->onCarExiting(&tile);
    EXPECT_TRUE(Near(tile.GetNode().GetPosition(), {4, 0, 0}));  // back where the stopped drive began
}

TEST_F(TruckPlaceManagerTest, ASceneWithEnoughContainersGetsNoCopies) {
    Places({0, 1});
    Engine::SceneNode* second = truck->CreateChild("Second");
    second->SetLocalPosition({0, 0, 5});
    auto* secondContainer = second->AddComponent<TruckContainer>();
    // Four vehicles at two places each need two containers, and the scene already has both.
    Start(4);
    ASSERT_EQ(manager->Containers().size(), 2u);
    EXPECT_EQ(manager->Containers()[1].Get(), secondContainer);
    EXPECT_EQ(truck->GetChildCount(), 2u);
    // The second container has no places of its own, so slot 2 is the template's first place
    // expressed in its space. It stands 5 further along z, hence 0 - 5 = -5.
    EXPECT_TRUE(Near(manager->Slots()[2].Position, {0, 0, -5}));  // the template's place, seen from there
}

TEST_F(TruckPlaceManagerTest, PlacesFillInIndexOrderWhateverTheirOrderInTheHierarchy) {
    Places({2, 0, 1});
    Start(3);
    std::vector<float> places;
    for (int i = 0; i < 3; ++i) places.push_back(Drive(Leave()).TargetPosition.z);
    EXPECT_EQ(places, (std::vector<float>{0, 1, 2}));
}

TEST_F(TruckPlaceManagerTest, ACountAnnouncedBeforeTheFirstFrameCollectsThePlacesItself) {
    Places({0, 1});
    manager->SetColorCount(3);
    // No frame has run yet. Three vehicles at two places each need two containers, which makes
    // four slots.
    EXPECT_EQ(manager->Slots().size(), 4u);
    EXPECT_EQ(manager->Containers().size(), 2u);
}

TEST_F(TruckPlaceManagerTest, MoreVehiclesThanSlotsGetANewContainerInsteadOfReadingPastTheTable) {
    Places({0, 1, 2});
    // Two vehicles need only the template, whose three places leave one spare slot. The fourth
    // vehicle is the first without one.
    Start(2);
    ASSERT_EQ(manager->Slots().size(), 3u);
    Engine::LogCapture log;
    std::vector<MovableTile*> left;
    for (int i = 0; i < 5; ++i) left.push_back(&Leave());
    // A single warning for two surplus vehicles: the added container brings three slots, so the
    // fifth vehicle finds one ready.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "Exit: more vehicles leave here than its truck was made for; container 2 is added"}));
    ASSERT_EQ(manager->Containers().size(), 2u);
    EXPECT_EQ(manager->Slots().size(), 6u);
    EXPECT_EQ(left[3]->GetNode().GetParent(), &manager->Containers()[1]->GetNode());
    // The vehicles parked in the template are not copied with it.
    test.Frames(1);
    // Five vehicles left and five are in the scene; a copy that included the parked ones would
    // raise the number.
    EXPECT_EQ(test.Scene().FindComponents<MovableTile>().size(), 5u);
    // The fifth vehicle has slot 4, the second place of the second container, hence z 1.
    EXPECT_TRUE(Near(Drive(*left[4]).TargetPosition, {0, 0, 1}));
    test.Seconds(0.3f);
    EXPECT_EQ(ContainerHeights(), (std::vector<float>{1, 0}));
}

TEST_F(TruckPlaceManagerTest, AVehicleWithoutAnAnnouncedCountStillFindsAPlace) {
    Places({0, 1});
    test.Frames(1);
    MovableTile& tile = Leave();
    // Without a count the template itself takes the vehicle.
    EXPECT_EQ(tile.GetNode().GetParent(), container);
    EXPECT_TRUE(Near(Drive(tile).TargetPosition, Vec3::Zero()));
}

TEST_F(TruckPlaceManagerTest, AContainerWithoutPlacesIsReportedOnceAndTakesNoVehicle) {
    // Opened before the count is announced, so the error is caught whether it comes then or with
    // the first vehicle. Two vehicles leave, yet it must appear once.
    Engine::LogCapture log;
    Start(3);
    MovableTile& first = Leave();
    Leave();
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Exit: the truck's container has no TruckPlace; vehicles leaving here take no place"}));
    EXPECT_TRUE(manager->Slots().empty());
    EXPECT_EQ(first.GetNode().GetParent(), nullptr);

    // Its drive after the clip goes nowhere: the vehicle stays at the exit.
    Drive(first).DriveToTargetPlace();
    test.Seconds(0.5f);
    EXPECT_TRUE(Near(first.GetNode().GetPosition(), {4, 0, 0}));
}

TEST_F(TruckPlaceManagerTest, ContainersThatFillRiseThroughTheirOwnTween) {
    Places({0});
    auto* ownRise = container->AddComponent<MovePositionTween>();
    Start(2);
    // A tween already on the container is used rather than a second one added beside it.
    EXPECT_EQ(&template_->MoveTween(), ownRise);
    Leave();
    Leave();
    // Read without a frame in between: the second vehicle has started the rise, but the tween has
    // not advanced yet.
    EXPECT_FALSE(ownRise->IsCompleted());
    EXPECT_TRUE(Near(ownRise->TargetPoint(), {0, 1, 0}));
    EXPECT_FLOAT_EQ(ownRise->Duration(), 0.2f);
}

// Through the exit handler: a truck without places must not keep vehicles
// from leaving the board or silence the removal.
TEST(TruckWithoutPlacesTest, VehiclesStillLeaveTheBoardAndEveryRemovalIsAnnounced) {
    Testing::TestBoard board;
    board.Ground(2, 4);
    ExitTile& exit = board.Exit({0, 3}, ColorType::Red, MoveDirection::Right);
    auto* manager = exit.GetNode().AddComponent<TruckPlaceManager>();
    MovableTile& red1 = board.Vehicle("red1", {0, 1});
    MovableTile& red2 = board.Vehicle("red2", {0, 2});
    Engine::SceneNode* handlerNode = board.loop.Scene().CreateNode("Exits");
    // The handler sleeps until it has the map, because it counts the vehicles in its first frame.
    handlerNode->SetActive(false);
    auto* handler = handlerNode->AddComponent<ExitHandler>();
    exit.Init(handler);
    MapBuilder& map = board.Build();
    handler->Initialize(&map);
    Engine::LogCapture log;
    handlerNode->SetActive(true);
    board.loop.Frames(1);
    // The count arrives even though the truck has nowhere to put the vehicles.
    EXPECT_EQ(manager->MaxPlaces(), 2);

    int removals = 0;
    handler->onMovableRemoved.Subscribe([&] { ++removals; });
    for (MovableTile* vehicle : {&red2, &red1}) {
        ASSERT_TRUE(exit.CheckMovable(vehicle, MoveDirection::Right));
        // The exit accepted the vehicle above, so this stop carries out the removal and calls the
        // truck before it is announced.
        vehicle->StopMoving();
    }
    EXPECT_EQ(removals, 2);
    EXPECT_TRUE(map.MovableObjects().empty());
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Grid/Ground/Ground 0,3: the truck's container has no TruckPlace; vehicles "
                                        "leaving here take no place"}));
}

}  // namespace
}  // namespace Kestrel
