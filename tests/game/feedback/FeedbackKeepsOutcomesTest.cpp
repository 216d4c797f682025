// The vehicles' feedback (drift turns, shakes, exit drives, trucks) changes
// the timing of a turn, never where the vehicles end up: the example levels
// play the same swipes to the same cells with the game's templates and with
// bare ones that carry no feedback at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Vec2i.h"
#include "engine/assets/BoolEvent.h"
#include "game/app/LevelScene.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/board/LevelFileReader.h"
#include "game/board/MapBuilder.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"
#include "game/movement/SwipeDetector.h"
#include "support/TempDirectory.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

namespace fs = std::filesystem;

// An absolute path into the source tree, set by the build, so the test does not depend on its
// working directory.
const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content";

// The game's content with the vehicle and exit templates of a board
// without feedback.
class BareContent {
public:
    // The copy has to come first: it creates the directories that Write opens its files in, and
    // the two templates then replace the copied ones.
    BareContent() {
        fs::copy(kContent, Root(), fs::copy_options::recursive);
        // What is left is the movable tile with the pivot and model nodes its fields refer to by
        // id; no tween, effect or model selector is attached.
        Write("templates/level/vehicle.json", R"({"format": 1, "template": {
            "name": "Vehicle", "components": [{"type": "MovableTile", "id": "vehicle",
              "fields": {"_colorType": "Red", "_pivotRotation": "pivot", "_model": "model"}}],
            "children": [{"name": "Pivot", "id": "pivot", "children": [{"name": "Model", "id": "model"}]}]}})");
        // The exit keeps its two tiles, which decide colour and direction, and loses everything
        // that would show a truck.
        Write("templates/level/exit.json", R"({"format": 1, "template": {
            "name": "Exit", "components": [
              {"type": "EnvironmentTile", "id": "tile", "fields": {"_model": "model"}},
              {"type": "ExitTile", "id": "exit", "fields": {"TargetColor": "Red", "ExitDirection": "Up"}}],
            "children": [{"name": "Model", "id": "model"}]}})");
    }
    std::string Root() const { return (_directory.Path() / "content").string(); }

private:
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a level is loaded from it.
    void Write(const std::string& path, const char* text) { std::ofstream(fs::path(Root()) / path) << text; }
    Testing::TempDirectory _directory;
};

// What the test compares for each vehicle: its last cell and whether the board still lists it. The
// stream operator makes a failed comparison readable.
struct Outcome {
    Engine::Vec2i cell;
    bool onBoard;
    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
        return out << o.cell << (o.onBoard ? " on board" : " gone");
    }
};

// Plays the swipes on a fresh loop and scene, so nothing carries over from one run to the next.
// The outcomes follow the order of the scene's vehicles, which lets two runs of the same level be
// compared entry by entry.
std::vector<Outcome> Play(const std::string& contentRoot, const LevelFile& level, const std::string& swipes) {
    Testing::TestLoop loop;
    LevelSceneBuilder builder(loop.Loop(), contentRoot, LevelSceneBuilder::AfterTheLevel::Nothing);
    LevelScene scene;
    EXPECT_EQ(builder.Load(level, scene), "");
    loop.Frames(1);
    // U, D and L are matched by name; any other letter counts as Right.
    for (char letter : swipes) {
        const MoveDirection direction = letter == 'U'   ? MoveDirection::Up
                                        : letter == 'D' ? MoveDirection::Down
                                        : letter == 'L' ? MoveDirection::Left
                                                        : MoveDirection::Right;
        scene.moveHandler->HandleSwipe(SwipeDetector::ScreenVector(direction), direction);
        // Waits until the move is over and input is accepted again, since a swipe sent earlier
        // would not be a fair next move. The limit of 3600 frames keeps a level that never settles
        // from hanging the test.
        for (int frame = 0; frame < 60 * 60 && (scene.moveHandler->IsMoving || !scene.input->IsActive()); ++frame)
            loop.Frames(1);
        loop.Seconds(1);  // exit drives and trucks finish
    }
    std::vector<Outcome> outcome;
    const auto& board = scene.mapBuilder->MovableObjects();
    for (const auto& vehicle : scene.vehicles) {
        // A vehicle that has left is missing from the board's list but still present in
        // scene.vehicles, so its last cell can be read either way.
        const bool onBoard = std::any_of(board.begin(), board.end(),
                                         [&](const TilePositionPair& pair) { return pair.Tile == vehicle; });
        outcome.push_back({vehicle->Position(), onBoard});
    }
    return outcome;
}

TEST(FeedbackKeepsOutcomesTest, TheExampleLevelsEndAlikeWithAndWithoutFeedback) {
    BareContent bare;
    // A fixed seed gives the same swipes on each run. The standard fixes this generator's output,
    // and taking the remainder by 4 avoids the distributions, whose results differ between
    // libraries.
    std::mt19937 random(7);
    struct Example {
        const char* file;
        const char* solution;
    };
    const Example examples[] = {{"01-first-drive.json", "UR"},
                                {"18-fences-and-a-train.json", "URDLURU"},
                                {"22-three-colours.json", "RLDRULUR"}};
    for (const Example& example : examples) {
        const LevelFile level = LevelFileReader::Read(kContent + "/levels/" + example.file);
        std::vector<std::string> plays{example.solution};
        // Three random plays of six swipes join the solution, so the comparison also covers moves
        // that are blocked or lead nowhere.
        for (int run = 0; run < 3; ++run) {
            std::string swipes;
            for (int i = 0; i < 6; ++i) swipes += "UDLR"[random() % 4];
            plays.push_back(swipes);
        }
        for (const std::string& swipes : plays) {
            SCOPED_TRACE(std::string(example.file) + " " + swipes);
            const std::vector<Outcome> withFeedback = Play(kContent, level, swipes);
            EXPECT_EQ(withFeedback, Play(bare.Root(), level, swipes));
            // Random swipes need only agree between the two contents; the solution must also leave
            // no vehicle on the board.
            if (swipes != example.solution) continue;
            for (const Outcome& vehicle : withFeedback) EXPECT_FALSE(vehicle.onBoard) << vehicle;
        }
    }
}

}  // namespace
}  // namespace Kestrel
