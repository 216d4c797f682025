/*
 * Feeds touches to a swipe detector through a test loop and compares the swipes it reports with
 * the expected ones. The fixture puts the detector in the loop's scene and subscribes to its
 * event, which appends to a list. Every press, move and release is followed by one frame, in which
 * the detector can read the new position. The tests cover the angle, the distance needed, the
 * modes for when a touch is judged, and the two separate switches that hold swipes back.
 * Classification and angle are static functions and are tested without the loop.
 */
#include "game/movement/SwipeDetector.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "engine/platform/TouchInput.h"
#include "engine/scene/Scene.h"
#include "engine/assets/BoolEvent.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

using Engine::Vec2;
using Engine::Vec2i;

struct Swipe {
    Vec2i vector;
    MoveDirection direction;
    bool operator==(const Swipe&) const = default;
};

// GoogleTest finds PrintTo by the type's namespace and uses it in failure messages, where the
// direction appears as its number.
void PrintTo(const Swipe& s, std::ostream* out) {
    *out << s.vector << " " << static_cast<int>(s.direction);
}

// The vectors have y pointing up, like the touch positions: a finger moving to a larger y is a
// swipe Up.
const Swipe kUp{{0, 1}, MoveDirection::Up};
const Swipe kDown{{0, -1}, MoveDirection::Down};
const Swipe kLeft{{-1, 0}, MoveDirection::Left};
const Swipe kRight{{1, 0}, MoveDirection::Right};

// A starting point away from the origin exposes a detector that mixes up positions and travel: a
// drag of 600 to the right ends at x = 1140.
const Vec2 kCentre{540, 960};

class SwipeDetectorTest : public ::testing::Test {
protected:
    // The flag given to the detector starts open, since tests receive swipes without touching it.
    // The handler captures this, so the fixture must stay where it is while the detector can still
    // report.
    SwipeDetectorTest() {
        detector = test.Scene().CreateNode("Swipe")->AddComponent<SwipeDetector>();
        detector->SetInput(&input);
        detector->onSwipe.Subscribe([this](Vec2i v, MoveDirection d) { swipes.push_back({v, d}); });
    }

    // Takes a screen position, while MoveTo and Release take offsets from kCentre. The offsets
    // equal the finger's travel only if the touch was pressed at the centre.
    void Press(Vec2 at) {
        test.Loop().Input().Press(at);
        test.Frames(1);
    }
    // Moves the finger by offset from the centre, one frame.
    void MoveTo(Vec2 offset) {
        test.Loop().Input().MoveTo(kCentre + offset);
        test.Frames(1);
    }
    void Release(Vec2 offset) {
        test.Loop().Input().Release(kCentre + offset);
        test.Frames(1);
    }
    // A whole touch: down at the centre, one move, lifted where it moved to.
    void Drag(Vec2 offset) {
        // The separate move gives the detector a frame with the finger still down at the far
        // point. The default mode reports during the touch, not at its end.
        Press(kCentre);
        MoveTo(offset);
        Release(offset);
    }

    Testing::TestLoop test;
    Engine::BoolEvent input{"Input"};
    SwipeDetector* detector = nullptr;
    std::vector<Swipe> swipes;
};

struct ClassifyCase {
    Vec2 travel;
    MoveDirection expected;
};

void PrintTo(const ClassifyCase& c, std::ostream* out) { *out << c.travel; }

class SwipeClassifyTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(SwipeClassifyTest, ClassifiesTheTravelByItsAngleFromUp) {
    EXPECT_EQ(SwipeDetector::Classify(GetParam().travel), GetParam().expected);
}

// One pixel beside a diagonal is enough to decide: (400, 401) lies just under 45 degrees from up
// and counts as Up. On the exact diagonals no other direction claims the angle and the answer is
// Right, even for (-400, -400).
INSTANTIATE_TEST_SUITE_P(Angles, SwipeClassifyTest,
                         ::testing::Values(ClassifyCase{{0, 600}, MoveDirection::Up},
                                           ClassifyCase{{600, 0}, MoveDirection::Right},
                                           ClassifyCase{{-600, 0}, MoveDirection::Left},
                                           ClassifyCase{{0, -600}, MoveDirection::Down},
                                           ClassifyCase{{400, 401}, MoveDirection::Up},
                                           ClassifyCase{{-400, 401}, MoveDirection::Up},
                                           ClassifyCase{{401, 400}, MoveDirection::Right},
                                           ClassifyCase{{-401, 400}, MoveDirection::Left},
                                           ClassifyCase{{-401, -400}, MoveDirection::Left},
                                           ClassifyCase{{-400, -401}, MoveDirection::Down},
                                           ClassifyCase{{400, -401}, MoveDirection::Down},
                                           // exactly 45, -45, 135 and -135 degrees
                                           ClassifyCase{{400, 400}, MoveDirection::Right},
                                           ClassifyCase{{-400, 400}, MoveDirection::Right},
                                           ClassifyCase{{400, -400}, MoveDirection::Right},
                                           ClassifyCase{{-400, -400}, MoveDirection::Right}));

// Angles grow clockwise from up, with the left half negative. Straight down is 180 and not -180.
TEST(SwipeAngleTest, MeasuresFromUpAndNegatesToTheLeft) {
    EXPECT_FLOAT_EQ(SwipeDetector::SwipeAngle({600, 0}), 90);
    EXPECT_FLOAT_EQ(SwipeDetector::SwipeAngle({-600, 0}), -90);
    EXPECT_FLOAT_EQ(SwipeDetector::SwipeAngle({0, 600}), 0);
    EXPECT_FLOAT_EQ(SwipeDetector::SwipeAngle({0, -600}), 180);
}

TEST_F(SwipeDetectorTest, ReportsEachDirectionWithItsScreenVector) {
    Drag({600, 0});
    Drag({-600, 0});
    Drag({0, 600});
    Drag({0, -600});
    EXPECT_EQ(swipes, (std::vector<Swipe>{kRight, kLeft, kUp, kDown}));
}

TEST_F(SwipeDetectorTest, OnADeviceTheThresholdIsTheDefault500PixelsWhateverTheScene) {
    // The 100 set here is replaced by the time the first drag has run its frames. That drag of 499
    // is too short for 500, while one of exactly 500 counts, so the threshold is inclusive.
    detector->SetSwipeDetectDistance(100);
    Drag({499, 0});
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(detector->SwipeDetectDistance(), 500);
    Drag({500, 0});
    EXPECT_EQ(swipes, std::vector<Swipe>{kRight});
}

TEST_F(SwipeDetectorTest, InTheEditorTheScenesThresholdStays) {
    // The flag has to be set before the first frame runs. The drag of 150 lies between the scene's
    // 100 and the default 500, so a reported swipe shows which threshold was used.
    test.Loop().Flags().isEditor = true;
    detector->SetSwipeDetectDistance(100);
    Drag({0, 150});
    EXPECT_EQ(swipes, std::vector<Swipe>{kUp});
    EXPECT_EQ(detector->SwipeDetectDistance(), 100);
}

// One touch, described as the moves of the finger (offsets from where it
// went down) and the point where it is lifted.
struct ModeCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    const char* name;
    bool continuously;
    bool onlyAfterRelease;
    std::vector<Vec2> moves;
    Vec2 release;
    std::vector<Swipe> expected;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

// SwipeDetectorTest already derives from Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SwipeModeTest : public SwipeDetectorTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SwipeModeTest, ReportsTheSwipesOfItsMode) {
    const ModeCase& c = GetParam();
    detector->SetDetectSwipeContinuously(c.continuously);
    detector->SetDetectSwipeOnlyAfterRelease(c.onlyAfterRelease);
    Press(kCentre);
    for (Vec2 move : c.moves) MoveTo(move);
    Release(c.release);
    EXPECT_EQ(swipes, c.expected);
}

// With continuous detection the repeated Right at (1000, 0) is not reported but still moves the
// reference there. The last move is then (0, 500), which is Up. Measured from (500, 0) it would be
// (500, 500), an exact diagonal and so Right.
const std::vector<Vec2> kRightThenUp{{300, 0}, {500, 0}, {1000, 0}, {1000, 500}};

// In the case measured from the last reference, (600, 400) is only 400 away from (600, 0). The
// next point gives (-700, 400), a swipe Left, although it is only about 412 from where the finger
// went down. When judged after release, only the point of lifting counts: moves to the right that
// end at (0, -700) are one swipe Down.
INSTANTIATE_TEST_SUITE_P(
    Modes, SwipeModeTest,
    ::testing::Values(
        ModeCase{"OncePerTouchAsSoonAsFar", false, false, kRightThenUp, {1000, 500}, {kRight}},
        ModeCase{"OncePerTouchNothingBeforeTheThreshold", false, false, {{300, 0}, {499, 0}}, {499, 0}, {}},
        ModeCase{"AfterReleaseWhereTheFingerIsLifted", false, true, {{600, 0}, {600, 0}}, {0, -700}, {kDown}},
        ModeCase{"AfterReleaseTooShort", false, true, {{600, 0}}, {100, 0}, {}},
        ModeCase{"ContinuouslyEachNewDirection", true, false, kRightThenUp, {1000, 500}, {kRight, kUp}},
        ModeCase{"ContinuouslyMeasuresFromTheLastReference", true, false,
                 {{600, 0}, {600, 400}, {-100, 400}}, {-100, 400}, {kRight, kLeft}},
        ModeCase{"ContinuouslyAfterReleaseFromWhereItWentDown", true, true, kRightThenUp, {1000, 500},
                 {kRight}}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// The Right at the first move uses up the touch, so the later moves up and left go unreported
// although both are far enough.
TEST_F(SwipeDetectorTest, NotContinuouslyANewTouchIsNeededForTheNextSwipe) {
    Press(kCentre);
    MoveTo({600, 0});
    MoveTo({600, 700});
    MoveTo({-600, 700});
    Release({-600, 700});
    Drag({0, 600});
    EXPECT_EQ(swipes, (std::vector<Swipe>{kRight, kUp}));
}

// Crossing the threshold uses up the touch even when the closed flag drops the swipe. Opening the
// flag again does not revive it, and the next report needs a new press.
TEST_F(SwipeDetectorTest, ASwipeWhileTheInputFlagIsClosedIsDroppedAndTheTouchIsSpent) {
    Press(kCentre);
    input.IsActive(false);
    MoveTo({600, 0});
    input.IsActive(true);
    MoveTo({1200, 0});
    MoveTo({1200, 700});
    Release({1200, 700});
    EXPECT_TRUE(swipes.empty());

    Drag({600, 0});
    EXPECT_EQ(swipes, std::vector<Swipe>{kRight});
}

// Had the reference stayed at (600, 0), the move to (600, 1000) would already be 1000 long and
// report Up. From the moved reference, Up comes only at (600, 1100), exactly 500 away.
TEST_F(SwipeDetectorTest, ContinuouslyAClosedFlagStillMovesTheReferenceButKeepsTheLastDirection) {
    detector->SetDetectSwipeContinuously(true);
    Press(kCentre);
    MoveTo({600, 0});
    ASSERT_EQ(swipes, std::vector<Swipe>{kRight});
    input.IsActive(false);
    MoveTo({600, 600});  // Up, dropped; the reference moves here all the same
    input.IsActive(true);
    MoveTo({600, 1000});  // only 400 from the moved reference
    EXPECT_EQ(swipes, std::vector<Swipe>{kRight});
    MoveTo({600, 1100});  // Up is reported: the dropped one was not remembered
    Release({600, 1100});
    EXPECT_EQ(swipes, (std::vector<Swipe>{kRight, kUp}));
}

// Within one touch the second Right would be held back as a repeat. A new press clears the
// remembered direction.
TEST_F(SwipeDetectorTest, ContinuouslyTheSameDirectionMayComeAgainInTheNextTouch) {
    detector->SetDetectSwipeContinuously(true);
    Drag({600, 0});
    Drag({600, 0});
    EXPECT_EQ(swipes, (std::vector<Swipe>{kRight, kRight}));
}

TEST_F(SwipeDetectorTest, ALevelChangeForgetsTheLastDirectionWithinATouch) {
    detector->SetDetectSwipeContinuously(true);
    Press(kCentre);
    MoveTo({600, 0});
    // Without this call the next move, another 600 to the right, would be a repeat of the last
    // direction and go unreported.
    detector->HandleChangedLevel();
    MoveTo({1200, 0});
    Release({1200, 0});
    EXPECT_EQ(swipes, (std::vector<Swipe>{kRight, kRight}));
}

// This switch works earlier than the flag given to SetInput: touches are not read at all, whereas
// the closed flag reads them and drops the swipe.
TEST_F(SwipeDetectorTest, WithInputSwitchedOffTouchesAreNotReadAtAll) {
    detector->InputIsActive = false;
    Press(kCentre);
    detector->InputIsActive = true;
    // The press was never seen, so this touch has no starting point.
    MoveTo({600, 0});
    Release({600, 0});
    EXPECT_TRUE(swipes.empty());

    detector->InputIsActive = false;
    Drag({600, 0});
    EXPECT_TRUE(swipes.empty());
}

TEST_F(SwipeDetectorTest, WithoutAnInputFlagSwipesAreReported) {
    // Without a flag there is nothing to hold swipes back, so the detector works as if it were
    // open.
    detector->SetInput(nullptr);
    Drag({0, -600});
    EXPECT_EQ(swipes, std::vector<Swipe>{kDown});
}

TEST_F(SwipeDetectorTest, DebuggingLogsTheSwipe) {
    detector->SetDebugging(true);
    // The capture has to exist before the drag that writes the lines. The logged position is the
    // finger's place on the screen, 540 + 600 = 1140, while distance and angle describe the
    // travel.
    Engine::LogCapture log;
    Drag({600, 0});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Start swipe"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Distance= 600 || currentInputPosition (1140, 960, 0)"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Angle= 90 || CurrentDirection Right"));
}

}  // namespace
}  // namespace Kestrel
