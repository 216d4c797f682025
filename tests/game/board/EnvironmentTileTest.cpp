/*
 * Checks how a tile sorts the fences below its node into a mask of walls, and how it answers wall
 * checks and bumps from what it sorted. Right counts 1, Down 2, Left 4 and Up 8. AlignModel does
 * the sorting, so a fence has no part in the mask until that has run. The near wall of a move
 * stands on the side opposite its direction, the far wall on the side it heads for. A recorder on
 * the fence's node shows which fence was shaken.
 */
#include "game/board/EnvironmentTile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/board/FenceTile.h"
#include "game/board/ISideShake.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::LogLevel;
using Engine::Vec3;

// Stands in for the fence's shake tween and records what it was asked.
struct ShakeRecorder : Engine::Component, ISideShake {
    bool SetSide(MoveDirection side) override {
        sides.push_back(side);
        return true;
    }
    void Execute(bool straight) override { plays.push_back(straight); }
    std::vector<MoveDirection> sides;
    std::vector<bool> plays;
};

class EnvironmentTileTest : public ::testing::Test {
protected:
    // The position is relative to the tile, as the fence hangs below the tile's node. The next
    // AlignModel works out the side.
    FenceTile& AddFence(Vec3 local, std::string name = "Fence") {
        Engine::SceneNode* node = tileNode->CreateChild(std::move(name));
        node->SetLocalPosition(local);
        node->AddComponent<ShakeRecorder>();
        return *node->AddComponent<FenceTile>();
    }
    static ShakeRecorder& ShakeOf(FenceTile& fence) { return *fence.GetNode().GetComponent<ShakeRecorder>(); }

    // Has to stay ahead of tileNode and tile: members are initialised in the order written, and
    // both are built from this loop's scene.
    Testing::TestLoop loop;
    Engine::LogCapture log;
    Engine::SceneNode* tileNode = loop.Scene().CreateNode("Ground 3");
    EnvironmentTile* tile = tileNode->AddComponent<EnvironmentTile>();
};

TEST_F(EnvironmentTileTest, TileWithoutFencesHasNoWalls) {
    tile->AlignModel();
    EXPECT_EQ(tile->Walls(), 0);
    EXPECT_EQ(tile->WallsText(), "0000");
}

struct FenceCase {
    Vec3 local;
    Wall side;
    Vec3 snapped;
};

// A local z other than 0 picks Up or Down by its sign; x decides only when z is 0. Snapping then
// clears the height and the other axis. So {0.3, 0, 0.5} is Up at {0, 0, 0.5}, and {-0.5, 0.2, 0}
// is Left at {-0.5, 0, 0}.
TEST_F(EnvironmentTileTest, FencesAreClassifiedAndSnappedByWhereTheyStand) {
    const FenceCase cases[] = {
        {{0, 0, 0.5f}, Wall::Up, {0, 0, 0.5f}},
        {{0, 0, -0.5f}, Wall::Down, {0, 0, -0.5f}},
        {{-0.5f, 0.2f, 0}, Wall::Left, {-0.5f, 0, 0}},
        {{0.5f, 0, 0}, Wall::Right, {0.5f, 0, 0}},
        {{0.3f, 0, 0.5f}, Wall::Up, {0, 0, 0.5f}},  // anything off the side axis counts as front or back
    };
    for (const auto& c : cases) {
        // Each case has its own loop, so the mask holds one fence and equals that fence's side.
        Testing::TestLoop caseLoop;
        Engine::SceneNode* node = caseLoop.Scene().CreateNode("Ground");
        auto* caseTile = node->AddComponent<EnvironmentTile>();
        Engine::SceneNode* fenceNode = node->CreateChild("Fence");
        fenceNode->SetLocalPosition(c.local);
        auto* fence = fenceNode->AddComponent<FenceTile>();

        caseTile->AlignModel();
        EXPECT_EQ(fence->WallPosition, c.side) << c.local;
        EXPECT_EQ(caseTile->Walls(), static_cast<int>(c.side)) << c.local;
        EXPECT_EQ(fenceNode->GetLocalPosition(), c.snapped) << c.local;
    }
}

// Up 8 and Right 1 make 9. The text has four digits, Up at the left and Right at the end.
TEST_F(EnvironmentTileTest, WallsTextIsTheMaskInBaseTwo) {
    AddFence({0, 0, 0.5f});
    AddFence({0.5f, 0, 0});
    tile->AlignModel();
    EXPECT_EQ(tile->Walls(), 9);
    EXPECT_EQ(tile->WallsText(), "1001");
}

// With x and z both 0 no side can be derived, whatever the height, so the preset Left stays and
// still adds its 4.
TEST_F(EnvironmentTileTest, FenceOnTheCentreKeepsItsAuthoredSide) {
    FenceTile& fence = AddFence({0, 0.3f, 0});
    fence.WallPosition = Wall::Left;
    tile->AlignModel();
    EXPECT_EQ(fence.WallPosition, Wall::Left);
    EXPECT_EQ(tile->Walls(), 4);
}

// The offset that is Right on an unturned tile must come out as Up after a quarter turn, so the
// tile's rotation takes part in the sorting.
TEST_F(EnvironmentTileTest, RotatedTileNamesSidesInItsOwnFrame) {
    tileNode->SetLocalEulerAngles({0, 90, 0});  // forward is now world +x
    FenceTile& fence = AddFence({0.5f, 0, 0});
    tile->AlignModel();
    EXPECT_EQ(fence.WallPosition, Wall::Up);
}

TEST_F(EnvironmentTileTest, ReclassifyingForgetsARemovedFence) {
    FenceTile& fence = AddFence({0, 0, 0.5f});
    tile->AlignModel();
    ASSERT_EQ(tile->Walls(), 8);
    loop.Loop().Destroy(&fence.GetNode());
    // The destroyed node goes away with the frame, so one has to run first. AlignModel must then
    // build the mask afresh, or the 8 would remain.
    loop.Frames(1);
    tile->AlignModel();
    EXPECT_EQ(tile->Walls(), 0);
}

// A second fence on one side keeps the first, warns, and the other sides of
// the tile are still classified.
TEST_F(EnvironmentTileTest, SecondFenceOnASideKeepsTheFirstAndWarns) {
    FenceTile& first = AddFence({0, 0, 0.5f}, "First");
    FenceTile& second = AddFence({0.2f, 0, 0.4f}, "Second");
    FenceTile& left = AddFence({-0.5f, 0, 0}, "Left");
    tile->AlignModel();

    EXPECT_EQ(tile->Walls(), 8 | 4);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"Ground 3 has a second fence on its Up side; the first one is kept"});
    // A move Down enters over the Up edge, so the Up fence is the near one. Of the two fences
    // there, the one that was kept gets the bump.
    tile->InteractWithInDirection(MoveDirection::Down, {});
    EXPECT_EQ(ShakeOf(first).sides.size(), 1u);
    EXPECT_TRUE(ShakeOf(second).sides.empty());
    tile->InteractWithInDirection(MoveDirection::Right, {});
    EXPECT_EQ(ShakeOf(left).sides, std::vector<MoveDirection>{MoveDirection::Right});
}

struct WallCheckCase {
    int walls;
    MoveDirection side;
    bool isNear, isFar, keptInside;
};

// 5 is Left plus Right: a move Left has Right as its near wall and Left as its far one, and a move
// Up meets neither. In each row the inside check agrees with the far wall.
TEST_F(EnvironmentTileTest, CheckWallsReadsNearAndFarBits) {
    const WallCheckCase cases[] = {
        {4, MoveDirection::Right, true, false, false},
        {1, MoveDirection::Right, false, true, true},
        {5, MoveDirection::Left, true, true, true},
        {5, MoveDirection::Right, true, true, true},
        {5, MoveDirection::Up, false, false, false},
        {5, MoveDirection::Down, false, false, false},
        {8, MoveDirection::Up, false, true, true},
        {8, MoveDirection::Down, true, false, false},
    };
    const Vec3 fenceAt[] = {{0.5f, 0, 0}, {0, 0, -0.5f}, {-0.5f, 0, 0}, {0, 0, 0.5f}};  // Right, Down, Left, Up
    for (const auto& c : cases) {
        Testing::TestLoop caseLoop;
        Engine::SceneNode* node = caseLoop.Scene().CreateNode("Ground");
        auto* caseTile = node->AddComponent<EnvironmentTile>();
        // The index into fenceAt is the bit number, so a mask of 5 puts up fences 0 and 2, Right
        // and Left.
        for (int bit = 0; bit < 4; ++bit)
            if (c.walls & (1 << bit)) node->CreateChild("Fence")->AddComponent<FenceTile>()->GetNode().SetLocalPosition(fenceAt[bit]);
        caseTile->AlignModel();
        ASSERT_EQ(caseTile->Walls(), c.walls);

        const WallCheck check = caseTile->CheckWalls(c.side, false);
        EXPECT_EQ(check.isNear, c.isNear) << c.walls << " " << static_cast<int>(c.side);
        EXPECT_EQ(check.isFar, c.isFar) << c.walls << " " << static_cast<int>(c.side);
        EXPECT_EQ(caseTile->CheckWallsInsideTile(c.side), c.keptInside) << c.walls << " " << static_cast<int>(c.side);
    }
}

TEST_F(EnvironmentTileTest, CheckWallsLogsOnlyWhenDebugging) {
    AddFence({-0.5f, 0, 0});
    tile->AlignModel();
    tile->CheckWalls(MoveDirection::Right, false);
    // The capture has been running since the fixture was built, so this also demands that
    // AlignModel logs nothing for a plain fence.
    EXPECT_TRUE(log.Entries().empty());
    tile->CheckWalls(MoveDirection::Right, true);
    EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{"Ground 3 on Right is a near wall",
                                                                      "Ground 3 on Right ", "Ground 3 on Right there is no wall"}));
}

// For a move Up the Down fence is the near one and takes the bump alone. The side it is handed is
// the direction of the move, not the edge it stands on.
TEST_F(EnvironmentTileTest, BumpShakesTheNearFenceFirstThenTheFar) {
    FenceTile& down = AddFence({0, 0, -0.5f});
    FenceTile& up = AddFence({0, 0, 0.5f});
    tile->AlignModel();

    tile->InteractWithInDirection(MoveDirection::Up, {0, 0, 1});
    EXPECT_EQ(ShakeOf(down).sides, std::vector<MoveDirection>{MoveDirection::Up});
    EXPECT_EQ(ShakeOf(down).plays, std::vector<bool>{true});
    EXPECT_TRUE(ShakeOf(up).sides.empty());
}

TEST_F(EnvironmentTileTest, BumpWithOnlyAFarFenceShakesIt) {
    FenceTile& up = AddFence({0, 0, 0.5f});
    tile->AlignModel();
    tile->InteractWithWallOfTile(MoveDirection::Up);
    EXPECT_EQ(ShakeOf(up).sides, std::vector<MoveDirection>{MoveDirection::Up});
}

TEST_F(EnvironmentTileTest, BumpIgnoresFencesWithoutShakeAndDestroyedFences) {
    Engine::SceneNode* bare = tileNode->CreateChild("Bare");
    bare->SetLocalPosition({0, 0, 0.5f});
    bare->AddComponent<FenceTile>();
    FenceTile& down = AddFence({0, 0, -0.5f});
    tile->AlignModel();
    tile->InteractWithWallOfTile(MoveDirection::Down);  // finds the bare Up fence: nothing plays, no fallback
    EXPECT_TRUE(ShakeOf(down).sides.empty());

    loop.Loop().Destroy(&down.GetNode());
    tile->InteractWithWallOfTile(MoveDirection::Up);  // being destroyed this frame
    // The recorder can still be asked here because its node lives until the frame has run.
    EXPECT_TRUE(ShakeOf(down).sides.empty());
    loop.Frames(1);
    tile->InteractWithWallOfTile(MoveDirection::Up);  // gone
}

// The near fence stored for the move is gone: the vehicle stopped against a
// wall that is no longer there, and the far fence did not take the bump.
TEST_F(EnvironmentTileTest, BumpWhoseNearFenceWasDestroyedShakesNothing) {
    FenceTile& down = AddFence({0, 0, -0.5f});
    FenceTile& up = AddFence({0, 0, 0.5f});
    tile->AlignModel();
    // No AlignModel follows, so the tile answers from what it stored while the Down fence stood.
    // Aligning again would forget that fence and leave Up as the only one.
    loop.Loop().Destroy(&down.GetNode());
    loop.Frames(1);
    tile->InteractWithInDirection(MoveDirection::Up, {0, 0, 1});
    EXPECT_TRUE(ShakeOf(up).sides.empty());
    EXPECT_TRUE(ShakeOf(up).plays.empty());
}

struct ExitStandIn : Engine::Component, ITargetInteractable {
    bool CheckMovable(MovableTile*, MoveDirection) override { return true; }
};

// The exit is added after the tile and is not found until a frame has run. Once it is destroyed
// the tile must also set the caller's pointer back to null, since found still holds the old exit.
TEST_F(EnvironmentTileTest, ExitOnTheSameNodeBecomesInteractableAtTheFirstFrame) {
    auto* exit = tileNode->AddComponent<ExitStandIn>();
    ITargetInteractable* found = nullptr;
    EXPECT_FALSE(tile->IsInteractable(found));
    loop.Frames(1);
    EXPECT_TRUE(tile->IsInteractable(found));
    EXPECT_EQ(found, exit);

    loop.Loop().Destroy(exit);
    loop.Frames(1);
    EXPECT_FALSE(tile->IsInteractable(found));
    EXPECT_EQ(found, nullptr);
}

}  // namespace
}  // namespace Kestrel
