/*
 * Replays turns by calling the scene's move handler directly and stepping the loop between calls.
 * The input flag paces it: a swipe is handed over only while the flag is open, and its opening
 * again marks the end of that turn. Play makes the loop quiet and holds back touches around
 * PlayTurns, then undoes both whether or not the turns succeeded.
 */
#include "game/app/TurnReplay.h"

#include "engine/assets/BoolEvent.h"
#include "engine/data/EnumNames.h"
#include "game/movement/MoveHandler.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel {

namespace {

// Steps until the input flag is open; false when it stays closed too long.
bool StepUntilInputOpens(Engine::FrameLoop& loop, const Engine::BoolEvent& input) {
    for (float played = 0; !input.IsActive(); played += TurnReplay::kStep) {
        if (played > TurnReplay::kLongestTurn) return false;
        loop.Step(TurnReplay::kStep);
    }
    return true;
}

// The destructor ends the quiet and drops the real time spent on every way out of Play, a failed
// replay included.
class QuietSteps {
public:
    explicit QuietSteps(Engine::FrameLoop& loop) : _loop(loop), _before(loop.Time()) { _loop.SetQuiet(true); }
    ~QuietSteps() {
        _loop.SetQuiet(false);
        _loop.Time().ForgetRealTimeSince(_before);
    }
    QuietSteps(const QuietSteps&) = delete;
    QuietSteps& operator=(const QuietSteps&) = delete;

private:
    Engine::FrameLoop& _loop;
    const Engine::GameTime _before;
};

}  // namespace

std::string TurnReplay::Play(Engine::FrameLoop& loop, const LevelScene& scene, const std::vector<MoveDirection>& turns) {
    if (turns.empty()) return {};
    if (!scene.moveHandler.IsAlive() || !scene.input.IsAlive()) return "the scene has no move handler or input flag";
    QuietSteps quiet(loop);
    // The player's own touches wait: none is read as a swipe among the kept turns.
    SwipeDetector* detector = scene.swipe.Get();
    const bool reading = detector && detector->InputIsActive;
    if (detector) detector->InputIsActive = false;
    std::string failure = PlayTurns(loop, scene, turns);
    // Fetched again because the steps in between may have destroyed the detector.
    if (SwipeDetector* still = scene.swipe.Get()) still->InputIsActive = reading;
    return failure;
}

std::string TurnReplay::PlayTurns(Engine::FrameLoop& loop, const LevelScene& scene,
                                  const std::vector<MoveDirection>& turns) {
    for (std::size_t i = 0; i < turns.size(); ++i) {
        // This waits for the turn before, so the zero-based i is that turn's one-based number; 0
        // means input never opened for the first.
        if (!StepUntilInputOpens(loop, *scene.input) || !scene.moveHandler.IsAlive())
            return "turn " + std::to_string(i) + " did not end";
        const MoveDirection direction = turns[i];
        scene.moveHandler->HandleSwipe(SwipeDetector::ScreenVector(direction), direction);
        // A swipe that starts a turn closes the flag within HandleSwipe, so a flag still open
        // means nothing started.
        if (scene.input->IsActive())
            return std::string("the swipe ").append(Engine::EnumName(direction)) + " of turn " + std::to_string(i + 1) +
                   " started no turn";
    }
    if (!StepUntilInputOpens(loop, *scene.input)) return "the last turn did not end";
    for (float played = 0; played < kSettleSeconds; played += kStep) loop.Step(kStep);
    return {};
}

}  // namespace Kestrel
