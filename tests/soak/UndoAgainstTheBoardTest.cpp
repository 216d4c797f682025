// Undo checked against the value board: on random levels, after any run of
// turns and undos, the scene holds exactly the board the kept turns make
// under the slide rules, and the trucks and exit counts of a game that
// played only those turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/data/EnumNames.h"
#include "game/app/BoardStateReader.h"
#include "game/app/LevelPlaylist.h"
#include "game/board/BoardState.h"
#include "game/movement/BoardSlide.h"
#include "soak/RandomLevel.h"

namespace Kestrel::Soak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content";

void Settle(RunningGame& game) {
    for (int frame = 0; frame < 60 * 600; ++frame) {
        if (game.IsSettled() && !game.Loop().HasPendingLoad()) return;
        game.Step(kFrame);
    }
    FAIL() << "the game did not settle";
}

// The vehicles still on the board, in file order.
std::vector<BoardState::Vehicle> OnBoard(const BoardState& board) {
    std::vector<BoardState::Vehicle> vehicles;
    for (const BoardState::Vehicle& vehicle : board.Vehicles())
        if (vehicle.onBoard) vehicles.push_back(vehicle);
    return vehicles;
}

// What the board and its trucks show, in a form two games can be compared by.
struct Shown {
    std::vector<BoardState::Vehicle> vehicles;  // cells of those on the board
    std::vector<int> taken;                     // per exit, in board order
    std::vector<int> filled;                    // per truck container

    bool operator==(const Shown&) const = default;
};

Shown ShownBy(RunningGame& game) {
    Shown shown;
    shown.vehicles = OnBoard(BoardStateReader::Read(game.SceneParts()));
    const FrameView& view = game.View();
    if (view.board)
        for (const BoardPicture::Exit& exit : view.board->exits) shown.taken.push_back(exit.vehiclesTaken);
    for (const FrameView::Truck& truck : view.trucks) shown.filled.push_back(truck.filled);
    return shown;
}

std::string Letters(const std::vector<MoveDirection>& turns) {
    std::string letters;
    for (MoveDirection turn : turns) letters += Engine::EnumName(turn).front();
    return letters;
}

TEST(UndoAgainstTheBoardTest, AfterTurnsAndUndosTheSceneIsTheBoardOfTheKeptTurns) {
    std::mt19937 random(26);
    const MoveDirection directions[] = {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left,
                                        MoveDirection::Right};
    int undos = 0;
    for (int levelIndex = 0; levelIndex < 3; ++levelIndex) {
        LevelFile level = RandomLevel(random, "random " + std::to_string(levelIndex));
        // Quick turns: the boards are what this is about, and a slow tuning makes a slow test.
        level.tuning.travelTime = 0.2f;
        level.tuning.awaitTime = 0.1f;
        SCOPED_TRACE(LevelFileText(level));
        LevelPlaylist game(kContent, {level});
        ASSERT_EQ(game.Start(), "");
        game.Step(kFrame);
        const BoardState start = BoardState::FromLevel(level);
        std::vector<MoveDirection> kept;
        int moves = 0;
        for (int action = 0; action < 14 && !game.IsLevelComplete(); ++action) {
            if (!kept.empty() && random() % 3 == 0) {
                ASSERT_TRUE(game.Undo());
                kept.pop_back();
                ++undos;
            } else {
                const MoveDirection direction = directions[random() % 4];
                game.Swipe(direction);
                kept.push_back(direction);
                ++moves;
            }
            Settle(game);
            if (game.IsLevelComplete()) break;
            ASSERT_EQ(game.KeptTurns(), kept);
            EXPECT_EQ(game.MovesMade(), moves) << "an undo gives no move back";
            BoardState expected = start;
            for (MoveDirection turn : kept) PlaySwipe(expected, turn);
            EXPECT_EQ(OnBoard(BoardStateReader::Read(game.SceneParts())), OnBoard(expected))
                << "after " << Letters(kept);
        }
        if (game.IsLevelComplete()) continue;
        for (int frame = 0; frame < 60 * 4; ++frame) game.Step(kFrame);
        // The trucks and exit counts of a game that played the kept turns alone.
        LevelPlaylist straight(kContent, {level});
        ASSERT_EQ(straight.Start(), "");
        straight.Step(kFrame);
        for (MoveDirection turn : kept) {
            straight.Swipe(turn);
            Settle(straight);
        }
        for (int frame = 0; frame < 60 * 4; ++frame) straight.Step(kFrame);  // the last drives into the trucks
        EXPECT_TRUE(ShownBy(game) == ShownBy(straight)) << "after " << Letters(kept);
    }
    EXPECT_GT(undos, 3);
}

}  // namespace
}  // namespace Kestrel::Soak
