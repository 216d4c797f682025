/*
 * Shows that InteractionHandler puts a bump off until the moving vehicle arrives. InteractWith
 * attaches the bump to the record's onEndMoving, and raising that event by hand stands for the
 * arrival. Each BumpRecorder then writes its node name, direction and swipe to the shared bumps
 * list, which the tests compare in order.
 */
#include "game/movement/InteractionHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/movement/MovableTile.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Vec3;

struct Bump {
    std::string who;
    MoveDirection direction;
    Vec3 swipe;
    bool operator==(const Bump&) const = default;
};

// Shared by all recorders, so the order of bumps across nodes is kept. The fixture's constructor
// empties it, or one test would see the bumps of another.
std::vector<Bump> bumps;

class BumpRecorder : public Engine::Component, public IInteractable {
public:
    void InteractWithInDirection(MoveDirection direction, Vec3 swipe) override {
        bumps.push_back({GetNode().GetName(), direction, swipe});
    }
};

class InteractionHandlerTest : public ::testing::Test {
protected:
    InteractionHandlerTest() : record({0, 1}, {0, 3}, nullptr) { bumps.clear(); }

    BumpRecorder* Recorder(const std::string& name) {
        return test.Scene().CreateNode(name)->AddComponent<BumpRecorder>();
    }

    Testing::TestLoop test;
    InteractionHandler handler;
    MoveableObjectData record;
};

TEST_F(InteractionHandlerTest, NothingToHitAttachesNothing) {
    // The type is spelled out because nullptr alone gives the template nothing to deduce it from.
    EXPECT_FALSE(handler.InteractWith<IInteractable>(&record, nullptr, MoveDirection::Right, Vec3::Right()));
    EXPECT_FALSE(handler.InteractWith(nullptr, Recorder("front"), MoveDirection::Right, Vec3::Right()));
    // The one listener is the record's own; neither refused call added a second.
    EXPECT_EQ(record.onEndMoving.Count(), 1u);
}

TEST_F(InteractionHandlerTest, TheBumpHappensWhenTheMoveEndsWithTheTurnsDirection) {
    EXPECT_TRUE(handler.InteractWith(&record, Recorder("front"), MoveDirection::Right, Vec3::Right()));
    EXPECT_TRUE(bumps.empty());
    record.onEndMoving();
    EXPECT_EQ(bumps, (std::vector<Bump>{{"front", MoveDirection::Right, Vec3::Right()}}));
}

TEST_F(InteractionHandlerTest, AListBumpsInListOrderSkippingNone) {
    // The null in the middle must neither crash nor end the walk: the front vehicle after it is
    // still bumped.
    handler.InteractWith(&record, {Recorder("fence"), nullptr, Recorder("front")}, MoveDirection::Up,
                         Vec3::Forward());
    record.onEndMoving();
    EXPECT_EQ(bumps, (std::vector<Bump>{{"fence", MoveDirection::Up, Vec3::Forward()},
                                        {"front", MoveDirection::Up, Vec3::Forward()}}));
}

TEST_F(InteractionHandlerTest, ATargetDestroyedBeforeTheArrivalIsNotBumped) {
    BumpRecorder* front = Recorder("front");
    handler.InteractWith(&record, front, MoveDirection::Left, Vec3::Left());
    test.Loop().Destroy(&front->GetNode());
    // The frame lets the destruction run its course before the arrival, while the record still
    // holds the attached bump.
    test.Frames(1);
    record.onEndMoving();
    EXPECT_TRUE(bumps.empty());
}

}  // namespace
}  // namespace Kestrel
