/*
 * Plays random levels on the value board and in the real level scene side by side, and compares
 * the vehicles after every turn. RandomLevel() draws a level, ScenePlayer loads it and swipes with
 * touch input, and BoardStateReader turns the scene back into a BoardState that the two ExpectSame
 * functions can compare. The hint tests play hints in the same kind of scene or search a bare
 * board, and check that the stepped search and the whole search agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "game/app/BoardStateReader.h"
#include "game/app/HintFinder.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/board/BoardState.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"
#include "game/board/LevelFileValidator.h"
#include "game/board/MapBuilder.h"
#include "game/movement/BoardSlide.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Vec2i;

// Random numbers index this array for swipes and for the way exits face, so another order would
// give other levels and turns from the same seed.
constexpr MoveDirection kSwipes[4] = {MoveDirection::Up, MoveDirection::Right, MoveDirection::Down, MoveDirection::Left};

// A random level with everything the rules care about: holes, fences on any
// side, exits anywhere (inside the board too) facing any way, several
// colours, and either exit mode. Levels the validator refuses are redrawn.
LevelFile RandomLevel(std::mt19937& random) {
    // Gives 0 to n - 1, and n must be above 0. The standard fixes the output of mt19937 but not
    // that of its distributions, so the plain remainder draws the same levels with every library.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (;;) {
        LevelFile level;
        level.name = "random";
        level.rows = 2 + below(5);
        level.columns = 2 + below(5);
        level.rampExits = below(2) == 0;
        level.tuning.travelTime = 0.05f;
        level.tuning.awaitTime = 0.05f;
        level.tuning.waitSeconds = 0.1f;
        const int cells = level.rows * level.columns;
        // Board cells hold the row in x and the column in y, unlike the screen vectors in
        // ScenePlayer::Swipe().
        auto cell = [&] { return Vec2i{below(level.rows), below(level.columns)}; };
        // A cell holds at most one hole, exit or vehicle. Fences do not count, as they stand on a
        // side of the cell and may share it.
        auto taken = [&](const Vec2i& c) {
            if (level.IsHole(c)) return true;
            for (const auto& e : level.exits)
                if (e.cell == c) return true;
            for (const auto& v : level.vehicles)
                if (v.cell == c) return true;
            return false;
        };
        // The counts here and below are tries, not results: a draw that hits a taken cell is
        // dropped. A board of 4 x 6 has 24 cells, so 24 / 6 + 1 = 5 allows 0 to 4 tries for holes.
        for (int i = below(cells / 6 + 1); i > 0; --i)
            if (Vec2i c = cell(); !taken(c)) level.holes.push_back(c);
        for (int i = below(3) + 1; i > 0; --i)
            if (Vec2i c = cell(); !taken(c))
                level.exits.push_back({c, static_cast<ColorType>(below(3)), kSwipes[below(4)], 2});
        // Each fence is one bit out of 1, 2, 4 and 8, so it closes a single side. The same cell
        // can be drawn again and gain another side.
        for (int i = below(cells / 3 + 1); i > 0; --i)
            if (Vec2i c = cell(); !level.IsHole(c))
                level.fences.push_back({c, static_cast<Wall>(1 << below(4))});
        for (int i = 1 + below(cells / 2); i > 0; --i)
            if (Vec2i c = cell(); !taken(c))
                level.vehicles.push_back({"v" + std::to_string(level.vehicles.size()), c,
                                          static_cast<ColorType>(below(3)), MoveDirection::Up});
        // A refusal arrives as an exception and is dropped. The generator has moved on by then, so
        // the next round draws a different level.
        try {
            LevelFileValidator::Check(level, "random");
            return level;
        } catch (const LevelFileError&) {
        }
    }
}

// The level scene played with real drags, one turn at a time.
class ScenePlayer {
public:
    // A failed load does not throw: its message stays in result and nothing is subscribed. Check
    // that result is empty before swiping. The handler captures this, so the player must stay
    // where it was built.
    explicit ScenePlayer(const LevelFile& level) {
        loop.Loop().Screen().SetSize(1440, 2560);
        result = builder.Load(level, scene);
        if (!result.empty()) return;
        scene.moveHandler->onEndMoving.Subscribe(this, [this](MoveDirection) { ++turns; });
        loop.Frames(1);
    }

    // Answers false when the turn does not end within a minute of game time.
    bool Swipe(MoveDirection swipe) {
        const Engine::Vec2 centre{720, 1280};
        const Vec2i screen = swipe == MoveDirection::Up      ? Vec2i{0, 1}
                             : swipe == MoveDirection::Down  ? Vec2i{0, -1}
                             : swipe == MoveDirection::Left  ? Vec2i{-1, 0}
                                                             : Vec2i{1, 0};
        // The drag covers 600 pixels from the centre and stays on the 1440 x 2560 screen: sideways
        // it ends at x 120 or 1320, up or down at y 1880 or 680.
        const Engine::Vec2 end{centre.x + 600.0f * static_cast<float>(screen.x), centre.y + 600.0f * static_cast<float>(screen.y)};
        const int before = turns;
        auto& touch = loop.Loop().Input();
        touch.Press(centre);
        touch.MoveTo(end);
        touch.Release(end);
        for (int frame = 0; frame < 3600; ++frame) {
            loop.Frames(1);
            // The end of the turn is not enough. The queued touches must be used up and the finger
            // gone, or the rest of this drag would run into the next swipe.
            if (turns > before && !touch.HasQueuedInput() && touch.TouchCount() == 0) return true;
        }
        return false;
    }

    // Must stay the first member: the builder takes the loop in its initialiser, and members are
    // destroyed in reverse, so the scene and the builder go before the loop.
    Testing::TestLoop loop;
    LevelSceneBuilder builder{loop.Loop(), std::string(KESTREL_SOURCE_DIR) + "/content",
                              LevelSceneBuilder::AfterTheLevel::Nothing};
    LevelScene scene;
    std::string result;
    int turns = 0;
};

std::string Describe(const LevelFile& level) {
    std::string text = std::to_string(level.rows) + "x" + std::to_string(level.columns) +
                       (level.rampExits ? " ramp" : "") + ", vehicles:";
    for (const auto& v : level.vehicles) text += " " + std::to_string(v.cell.x) + "," + std::to_string(v.cell.y);
    return text;
}

void ExpectSameLayout(const BoardState& expected, const BoardState& scene, const std::string& context) {
    // The sizes are fatal checks because the loops below ask both boards for the same cells. A
    // failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_EQ(expected.Rows(), scene.Rows()) << context;
    ASSERT_EQ(expected.Columns(), scene.Columns()) << context;
    EXPECT_EQ(expected.RampExits(), scene.RampExits()) << context;
    for (int row = 0; row < expected.Rows(); ++row) {
        for (int column = 0; column < expected.Columns(); ++column) {
            const Vec2i cell{row, column};
            EXPECT_EQ(expected.IsHole(cell), scene.IsHole(cell)) << context << ", cell " << row << "," << column;
            EXPECT_EQ(expected.WallsAt(cell), scene.WallsAt(cell)) << context << ", cell " << row << "," << column;
        }
    }
    // The map builder lists exits in board order, the file in its own: each
    // exit is looked up by its cell.
    ASSERT_EQ(expected.Exits().size(), scene.Exits().size()) << context;
    for (const BoardState::Exit& exit : expected.Exits()) {
        const int found = scene.ExitIndexAt(exit.cell);
        // Has to stop here on a negative index, which the cast in the next line would turn into a
        // huge one.
        ASSERT_GE(found, 0) << context << ", exit at " << exit.cell.x << "," << exit.cell.y;
        EXPECT_EQ(scene.Exits()[static_cast<std::size_t>(found)], exit) << context;
    }
}

void ExpectSameVehicles(const BoardState& expected, const BoardState& scene, const std::string& context) {
    // Vehicles are matched by their place in the list, so both boards must keep the order of the
    // level file, including vehicles that have left.
    ASSERT_EQ(expected.Vehicles().size(), scene.Vehicles().size()) << context;
    for (std::size_t i = 0; i < expected.Vehicles().size(); ++i) {
        const auto& a = expected.Vehicles()[i];
        const auto& b = scene.Vehicles()[i];
        EXPECT_EQ(a.onBoard, b.onBoard) << context << ", vehicle " << i;
        // Cells are compared only while both vehicles are on the board; if just one of them has
        // left, the check above has already reported it.
        if (a.onBoard && b.onBoard) {
            EXPECT_EQ(a.cell, b.cell) << context << ", vehicle " << i;
        }
    }
}

// The value board's swipe and the level scene (line checker, move handler,
// exits, frame loop) agree on where every vehicle ends, turn after turn.
TEST(BoardStateAgreesWithTheScene, RandomLevelsEndEveryTurnWithEveryVehicleInTheSameCell) {
    Engine::LogCapture log;  // refused exits and bumps log; not what is tested here
    // The fixed seed gives the same levels and swipes in each run, so a failure can be repeated.
    std::mt19937 random(20261224);
    int turnsPlayed = 0;
    for (int round = 0; round < 120; ++round) {
        const LevelFile level = RandomLevel(random);
        ScenePlayer player(level);
        ASSERT_EQ(player.result, "") << Describe(level);
        BoardState board = BoardState::FromLevel(level);
        const BoardState read = BoardStateReader::Read(player.scene);
        ExpectSameLayout(board, read, "the reader sees the level's own board: " + Describe(level));
        ExpectSameVehicles(board, read, "the reader sees the level's own vehicles: " + Describe(level));
        std::string swipes;
        for (int turn = 0; turn < 8 && !board.IsCleared(); ++turn) {
            const MoveDirection swipe = kSwipes[random() % 4];
            // Up, Right, Down and Left differ in their first letter, so a failure message can list
            // the whole game in short form.
            swipes += std::string(1, Engine::EnumName(swipe)[0]);
            PlaySwipe(board, swipe);
            ++turnsPlayed;
            ASSERT_TRUE(player.Swipe(swipe)) << Describe(level) << ", swipes " << swipes;
            ExpectSameVehicles(board, BoardStateReader::Read(player.scene), Describe(level) + ", swipes " + swipes);
            // After the first difference the two boards no longer hold the same position, and
            // further turns would only repeat the failure.
            if (HasFailure()) return;
        }
    }
    // Guards against a run that passes because hardly anything was played: levels may be cleared
    // early, and 120 rounds of 8 turns give 960 at most.
    EXPECT_GT(turnsPlayed, 500);
}

// A hint played in the scene brings the board one swipe closer to empty.
TEST(HintFinderTest, FollowingTheHintsClearsTheLevelInTheShortestNumberOfSwipes) {
    const LevelFile level = LevelFileReader::Read(std::string(KESTREL_SOURCE_DIR) + "/content/levels/01-first-drive.json");
    ScenePlayer player(level);
    ASSERT_EQ(player.result, "");
    HintFinder::Hint hint = HintFinder::Find(player.scene);
    ASSERT_EQ(hint.kind, HintFinder::Kind::Swipe) << hint.message;
    const int shortest = hint.swipesLeft;
    int played = 0;
    // The limit of 20 ends the loop if the hints never lead to a cleared board.
    while (hint.kind == HintFinder::Kind::Swipe && played < 20) {
        // Each hint must count one swipe less than the one before: a level that starts at 3 gives
        // 3, 2, 1 and then Cleared.
        EXPECT_EQ(hint.swipesLeft, shortest - played);
        ASSERT_TRUE(player.Swipe(hint.swipe));
        ++played;
        hint = HintFinder::Find(player.scene);
    }
    EXPECT_EQ(played, shortest);
    EXPECT_EQ(hint.kind, HintFinder::Kind::Cleared);
}

TEST(HintFinderTest, ABoardThatCanNoLongerBeClearedOffersARestart) {
    // Fenced in on the two sides that are not the board's edge, the vehicle never moves.
    BoardState board(2, 3, false);
    board.AddExit({{1, 2}, ColorType::Red, MoveDirection::Right, 1});
    // Row 0 is the bottom row, so the board's edge already stops Down and Left, and these two
    // fences stop Up and Right.
    board.AddFence({0, 0}, Wall::Up);
    board.AddFence({0, 0}, Wall::Right);
    board.AddVehicle(ColorType::Red, {0, 0});
    const HintFinder::Hint hint = HintFinder::Find(board);
    EXPECT_EQ(hint.kind, HintFinder::Kind::Restart);
    EXPECT_NE(hint.message.find("restart"), std::string::npos) << hint.message;
}

// Stepped a frame at a time, the search answers what the whole search
// answers, and takes more than one frame on a board that needs it.
TEST(HintFinderTest, SteppingFrameByFrameGivesTheSameHint) {
    const LevelFile level = LevelFileReader::Read(std::string(KESTREL_SOURCE_DIR) + "/content/levels/41-gridlock.json");
    const BoardState board = BoardState::FromLevel(level);
    HintFinder finder;
    // An empty answer means either that no search was started or that it is still going on;
    // IsSearching() tells the two apart.
    EXPECT_FALSE(finder.Step()) << "nothing was asked";
    finder.Start(board);
    EXPECT_TRUE(finder.IsSearching());
    // Starts at 1 because the step that returns the hint ends the loop without being counted
    // there.
    int frames = 1;
    std::optional<HintFinder::Hint> hint;
    while (!(hint = finder.Step())) ++frames;
    EXPECT_GT(frames, 1);
    EXPECT_FALSE(finder.IsSearching());
    const HintFinder::Hint whole = HintFinder::Find(board);
    EXPECT_EQ(hint->kind, HintFinder::Kind::Swipe);
    EXPECT_EQ(hint->swipe, whole.swipe);
    EXPECT_EQ(hint->swipesLeft, whole.swipesLeft);
    EXPECT_EQ(hint->message, whole.message);
}

}  // namespace
}  // namespace Kestrel
