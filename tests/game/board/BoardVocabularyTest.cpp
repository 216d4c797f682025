/*
 * Checks the small types the rest of the board code builds on: directions and walls as bits, the
 * placing of a tile and its model, and the handle to something a vehicle can run into. The
 * direction tests are plain arithmetic, while the tile and handle tests need a loop with a scene,
 * since they work on live nodes. The bit values matter because walls are stored as sums of them
 * and tested against a move's direction.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/board/BaseTile.h"
#include "game/board/IInteractable.h"
#include "game/board/InteractableHandle.h"
#include "game/board/MoveDirection.h"
#include "game/board/Wall.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

struct OppositeCase {
    MoveDirection direction;
    MoveDirection opposite;
};

TEST(MoveDirectionTest, OppositeSwapsLeftRightAndUpDown) {
    const OppositeCase cases[] = {
        {MoveDirection::Left, MoveDirection::Right}, {MoveDirection::Right, MoveDirection::Left},
        {MoveDirection::Up, MoveDirection::Down},    {MoveDirection::Down, MoveDirection::Up},
        {MoveDirection::None, MoveDirection::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OppositeDirection(c.direction), c.opposite) << static_cast<int>(c.direction);
}

// Each wall bit is the direction of a move entering through that side, so a
// move's near wall is bit d and its far wall is bit opposite(d).
TEST(MoveDirectionTest, WallBitsMatchTheDirectionOfEntry) {
    // A move to the Left enters a cell through its right side, so Wall::Right has the value of
    // Left. The other three pairs follow the same pattern.
    EXPECT_EQ(static_cast<int>(Wall::Right), static_cast<int>(MoveDirection::Left));
    EXPECT_EQ(static_cast<int>(Wall::Down), static_cast<int>(MoveDirection::Up));
    EXPECT_EQ(static_cast<int>(Wall::Left), static_cast<int>(MoveDirection::Right));
    EXPECT_EQ(static_cast<int>(Wall::Up), static_cast<int>(MoveDirection::Down));
    EXPECT_EQ(MaxEnumValue, 8);
}

TEST(MoveDirectionTest, HasAllBitsNeedsEveryBit) {
    // 5 is 4 + 1, the bits of Left and Right together, so Up and Down are not in it. None asks for
    // no bit at all, so even 0 satisfies it.
    EXPECT_TRUE(HasAllBits(5, MoveDirection::Left));
    EXPECT_TRUE(HasAllBits(5, MoveDirection::Right));
    EXPECT_FALSE(HasAllBits(5, MoveDirection::Up));
    EXPECT_FALSE(HasAllBits(5, MoveDirection::Down));
    EXPECT_TRUE(HasAllBits(0, MoveDirection::None));
}

class BaseTileTest : public ::testing::Test {
protected:
    // The initialisers run in order of declaration: the node needs the loop's scene, and the tile
    // needs the node.
    Testing::TestLoop loop;
    Engine::SceneNode* node = loop.Scene().CreateNode("Tile");
    BaseTile* tile = node->AddComponent<BaseTile>();
};

TEST_F(BaseTileTest, SetPositionPutsCellYOnWorldZAndKeepsHeight) {
    node->SetPosition({7, 2, 9});
    // Cell x 3 plus offset 0.5 gives world x 3.5, and cell y 5 plus 0.5 gives world z 5.5. The old
    // x and z are replaced, and the height of 2 stays.
    tile->SetPosition({3, 5, 0}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(node->GetPosition(), Engine::Vec3(3.5f, 2, 5.5f));
}

TEST_F(BaseTileTest, AlignModelCentresTheModelOverItsFootprint) {
    Engine::SceneNode* model = node->CreateChild("Model");
    model->SetLocalPosition({4, 1.5f, 4});
    tile->SetModel(model);

    // The model moves by half of what the size exceeds one cell: (2 - 1) / 2 = 0.5 along x, and 0
    // along z.
    tile->SetSize({2, 1, 1});
    tile->AlignModel();
    EXPECT_EQ(model->GetLocalPosition(), Engine::Vec3(0.5f, 1.5f, 0));

    // Aligning again starts afresh and adds nothing to the earlier shift: x returns to 0, and z
    // becomes (3 - 1) / 2 = 1.
    tile->SetSize({1, 1, 3});
    tile->AlignModel();
    EXPECT_EQ(model->GetLocalPosition(), Engine::Vec3(0, 1.5f, 1));
}

// Both a component and an interactable, as the handle reaches it through the interface but follows
// the component's life. It counts its calls.
struct Bumpable : Engine::Component, IInteractable {
    void InteractWithInDirection(MoveDirection, Engine::Vec3) override { ++bumps; }
    int bumps = 0;
};

TEST(InteractableHandleTest, DiesWithItsComponent) {
    Testing::TestLoop loop;
    Engine::SceneNode* node = loop.Scene().CreateNode("Truck");
    auto* bumpable = node->AddComponent<Bumpable>();
    InteractableHandle handle(bumpable);
    ASSERT_TRUE(handle.IsAlive());
    handle->InteractWithInDirection(MoveDirection::Up, {});
    EXPECT_EQ(bumpable->bumps, 1);

    // The copy is made while the component lives, to show that copies learn of its death too.
    // After Destroy and a frame the raw pointer must not be used; only the handles may still be
    // asked.
    InteractableHandle copy = handle;
    loop.Loop().Destroy(node);
    loop.Frames(1);
    EXPECT_FALSE(copy.IsAlive());
    EXPECT_EQ(copy.Get(), nullptr);
    // Handles to the same component stay equal after it has died.
    EXPECT_TRUE(copy == handle);
    EXPECT_FALSE(InteractableHandle(nullptr).IsAlive());
}

}  // namespace
}  // namespace Kestrel
