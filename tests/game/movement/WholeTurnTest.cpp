#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/TouchInput.h"
#include "engine/assets/BoolEvent.h"
#include "game/board/support/TestBoard.h"
#include "game/exits/EndGameHandler.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/ExitTile.h"
#include "game/movement/MoveHandler.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel {
namespace {

using Engine::Vec2;
using Engine::Vec2i;

// A whole level played with the finger: a 2 x 5 board, a red vehicle bound
// for the red exit on the right of row 0 and a blue one for the blue exit on
// the left of row 1, wired as the level scene wires them.
class WholeTurnTest : public ::testing::Test {
protected:
    WholeTurnTest() {
        board.Ground(2, 5);
        Engine::Scene& scene = board.loop.Scene();
        Engine::SceneNode* exitsNode = scene.CreateNode("Exits");
        exitsNode->SetActive(false);  // counts at its first frame, once it has the board
        exits = exitsNode->AddComponent<ExitHandler>();
        Exit({0, 4}, ColorType::Red, MoveDirection::Right);
        Exit({1, 0}, ColorType::Blue, MoveDirection::Left);
        red = &board.Vehicle("red1", {0, 0}, ColorType::Red);
        blue = &board.Vehicle("blue1", {1, 4}, ColorType::Blue);
        red->onRemoveFromMap.Subscribe([this](Engine::Vec3) { removed.push_back("red1"); });
        blue->onRemoveFromMap.Subscribe([this](Engine::Vec3) { removed.push_back("blue1"); });

        MapBuilder& map = board.Build();
        exits->Initialize(&map);
        exitsNode->SetActive(true);
        swipe = scene.CreateNode("Swipe")->AddComponent<SwipeDetector>();
        swipe->SetInput(&input);
        swipe->InputIsActive = false;  // the end-of-level handler switches it on
        moves = scene.CreateNode("Moves")->AddComponent<MoveHandler>();
        moves->SetInput(&input);
        moves->Initialize(swipe, &map);
        end = scene.CreateNode("End")->AddComponent<EndGameHandler>();
        end->Initialize(&map, swipe, nullptr);
        end->SetExitHandler(exits);
        end->onEndGame.Subscribe([this] { ++ends; });
        moves->onEndMoving.Subscribe([this](MoveDirection) { ++turns; });
        board.loop.Frames(1);
    }

    void Exit(Vec2i cell, ColorType color, MoveDirection direction) {
        auto* exit = board.TileAt(cell).GetNode().AddComponent<ExitTile>();
        exit->TargetColor = color;
        exit->ExitDirection = direction;
        exit->Init(exits);
    }

    // A drag of 600 pixels from the screen centre, then frames until input
    // is open again (at most a minute).
    void Drag(Vec2 by) {
        const Vec2 centre{540, 960};
        Engine::TouchInput& touch = board.Loop().Input();
        touch.Press(centre);
        touch.MoveTo(centre + by);
        touch.Release(centre + by);
        board.loop.Frames(3);
        for (int frame = 0; frame < 3600 && (!input.IsActive() || moves->IsMoving); ++frame) board.loop.Frames(1);
    }

    std::vector<std::string> OnBoard() {
        std::vector<std::string> names;
        for (TilePositionPair& pair : board.map->MovableObjects()) names.push_back(pair.Tile->GetNode().GetName());
        return names;
    }

    Testing::TestBoard board;
    Engine::BoolEvent input{"Input"};
    ExitHandler* exits = nullptr;
    SwipeDetector* swipe = nullptr;
    MoveHandler* moves = nullptr;
    EndGameHandler* end = nullptr;
    MovableTile* red = nullptr;
    MovableTile* blue = nullptr;
    std::vector<std::string> removed;
    int ends = 0;
    int turns = 0;
};

TEST_F(WholeTurnTest, TwoSwipesClearTheBoardAndEndTheLevel) {
    EXPECT_TRUE(swipe->InputIsActive);
    EXPECT_EQ(exits->Counts(), (ExitHandler::ColorCounts{{ColorType::Red, 1}, {ColorType::Blue, 1}}));

    Drag({600, 0});
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(removed, std::vector<std::string>{"red1"});
    EXPECT_EQ(OnBoard(), std::vector<std::string>{"blue1"});
    EXPECT_EQ(blue->Position(), (Vec2i{1, 4}));
    EXPECT_EQ(red->GetNode().GetPosition(), (Engine::Vec3{4.5f, 0, 0.5f}));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(board.map->Cells().At(0, 4).IsFree());

    Drag({-600, 0});
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(removed, (std::vector<std::string>{"red1", "blue1"}));
    EXPECT_TRUE(OnBoard().empty());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(swipe->InputIsActive);

    // The level is over: further drags are not read.
    Drag({0, 600});
    EXPECT_EQ(turns, 2);
}

TEST_F(WholeTurnTest, ADragDuringATurnIsDropped) {
    Engine::TouchInput& touch = board.Loop().Input();
    touch.Press({540, 960});
    touch.MoveTo({1140, 960});
    board.loop.Frames(3);
    ASSERT_FALSE(input.IsActive());
    touch.Release({1140, 960});
    touch.Press({540, 960});
    touch.MoveTo({540, 1560});  // Up, while the red vehicle travels
    touch.Release({540, 1560});
    board.loop.Seconds(10);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(moves->Direction(), MoveDirection::Right);
    EXPECT_EQ(blue->Position(), (Vec2i{1, 4}));
}

}  // namespace
}  // namespace Kestrel
