// The shipped tutorial as content: its board, proved with the solver over
// every state a player can reach, against the number of instruction windows
// its scene shows one per turn, and its tuning against the levels'.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "game/board/BoardState.h"
#include "game/board/LevelFile.h"
#include "game/board/LevelFileReader.h"
#include "game/movement/BoardSlide.h"
#include "game/movement/BoardSolver.h"

namespace Kestrel {
namespace {

const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content/";

LevelFile TutorialBoard() { return LevelFileReader::Read(kContent + "tutorial/board.json"); }

// The windows the tutorial shows, one at its start and one after each turn.
std::size_t WindowCount() {
    std::ifstream in(kContent + "scenes/tutorial.json");
    const auto scene = nlohmann::json::parse(in);
    for (const auto& node : scene["nodes"])
        for (const auto& component : node.value("components", nlohmann::json::array()))
            if (component["type"] == "TutorialSequence") return component["fields"]["_listWindows"].size();
    return 0;
}

// Every board state the swipes can lead to from the start, the start first.
std::vector<BoardState> Reachable(const BoardState& start) {
    std::vector<BoardState> states{start};
    for (std::size_t next = 0; next < states.size(); ++next) {
        for (MoveDirection swipe : BoardSolver::kSwipes) {
            BoardState after = states[next];
            PlaySwipe(after, swipe);
            if (std::find(states.begin(), states.end(), after) == states.end()) states.push_back(after);
        }
    }
    return states;
}

TEST(TutorialContentTest, TheBoardCanBeEmptiedFromEveryStateItCanReach) {
    const std::vector<BoardState> states = Reachable(BoardState::FromLevel(TutorialBoard()));
    ASSERT_GT(states.size(), 1u);
    for (const BoardState& state : states) {
        const BoardSolver::Answer answer = BoardSolver::Solve(state);
        EXPECT_EQ(answer.verdict, BoardSolver::Verdict::Solved)
            << "a state with " << state.VehiclesOnBoard() << " vehicles left cannot be emptied";
    }
}

// Each turn shows the next window, so a board emptied in fewer turns than
// there are windows would skip an instruction (and leave the tutorial
// undone); and whatever the first swipe, something moves.
TEST(TutorialContentTest, EveryFirstSwipeMovesAndNoPlayerEmptiesTheBoardBeforeEveryWindowWasShown) {
    const BoardState start = BoardState::FromLevel(TutorialBoard());
    const std::size_t windows = WindowCount();
    ASSERT_GE(windows, 3u) << "swipe, exits by colour and direction, and blocking";
    EXPECT_GE(BoardSolver::Solve(start).swipes.size(), windows);
    for (MoveDirection first : BoardSolver::kSwipes) {
        SCOPED_TRACE(SwipeLetter(first));
        BoardState after = start;
        EXPECT_TRUE(PlaySwipe(after, first)) << "a first swipe that moves nothing teaches nothing";
        EXPECT_FALSE(after.IsCleared());
    }
}

TEST(TutorialContentTest, TheTutorialPlaysAtTheTuningOfTheLevelThatFollowsIt) {
    const LevelFile tutorial = TutorialBoard();
    const LevelFile first = LevelFileReader::Read(kContent + "levels/01-first-drive.json");
    ASSERT_TRUE(first.tuning.travelTime && first.tuning.awaitTime && first.tuning.waitSeconds);
    EXPECT_EQ(tutorial.tuning.travelTime, first.tuning.travelTime);
    EXPECT_EQ(tutorial.tuning.awaitTime, first.tuning.awaitTime);
    EXPECT_EQ(tutorial.tuning.waitSeconds, first.tuning.waitSeconds);
}

}  // namespace
}  // namespace Kestrel
