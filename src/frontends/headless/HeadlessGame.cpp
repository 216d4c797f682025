/*
 * Plays a list of steps by feeding swipes and taps to the game and stepping it frame by frame
 * until their effects are over. Event handlers subscribed in the constructor write the transcript,
 * and the scene handler also keeps the count by which the step loops notice a scene change. A step
 * that cannot be played reports through Fail, whose false passes back up to Run and becomes exit
 * status 1.
 */
#include "frontends/headless/HeadlessGame.h"

#include <optional>

#include "engine/scene/Scene.h"
#include "game/app/SceneSolver.h"

namespace Kestrel::Frontends {

namespace {

// Game seconds per frame. The same length is passed to every Step, so the limits below count game
// time and not the machine's speed.
constexpr float kFrame = 1.0f / 60.0f;
// Frames the start-up may take to show its first scene.
constexpr int kStartFrames = 600;
// Frames a drag or tap is given, once read, to start a turn or a load.
constexpr int kSettleFrames = 2;

}  // namespace

// The game is held by reference and must outlive this object; the stream stays the caller's to
// close.
HeadlessGame::HeadlessGame(RunningGame& game, std::FILE* out, double longestRun)
    : _game(game), _out(out), _longestRun(longestRun) {
    _game.onSceneActivated.Subscribe(this, &HeadlessGame::PrintScene);
    _game.onWindowOpened.Subscribe(this, &HeadlessGame::PrintWindowOpened);
    _game.onWindowClosed.Subscribe(this, &HeadlessGame::PrintWindowClosed);
    _game.onLabelWritten.Subscribe(this, &HeadlessGame::PrintLabel);
    _game.onTurnAccepted.Subscribe(this, &HeadlessGame::PrintTurn);
    _game.onButtonClicked.Subscribe(this, &HeadlessGame::PrintTap);
    _game.onLevelComplete.Subscribe(this, &HeadlessGame::PrintComplete);
    _game.onNotice.Subscribe(this, &HeadlessGame::PrintNotice);
    _game.onNoticeDetail.Subscribe(this, &HeadlessGame::TellDetail);
    _game.onStarsEarned.Subscribe(this, &HeadlessGame::PrintStars);
}

// Mirrors the constructor: an event subscribed there needs its line here, or the game would call
// into a destroyed object.
HeadlessGame::~HeadlessGame() {
    _game.onSceneActivated.UnsubscribeAll(this);
    _game.onWindowOpened.UnsubscribeAll(this);
    _game.onWindowClosed.UnsubscribeAll(this);
    _game.onLabelWritten.UnsubscribeAll(this);
    _game.onTurnAccepted.UnsubscribeAll(this);
    _game.onButtonClicked.UnsubscribeAll(this);
    _game.onLevelComplete.UnsubscribeAll(this);
    _game.onNotice.UnsubscribeAll(this);
    _game.onNoticeDetail.UnsubscribeAll(this);
    _game.onStarsEarned.UnsubscribeAll(this);
}

int HeadlessGame::Run(const std::vector<PlayStep>& steps) {
    // Ends at the first scene, at a failure, or after 600 frames, which is 600 / 60 = 10 seconds
    // of game time.
    for (int frame = 0; frame < kStartFrames && _scenesShown == 0 && _game.Failure().empty(); ++frame)
        _game.Step(kFrame);
    if (_scenesShown == 0) {
        // Flushed before writing to stderr, so that the two streams keep their order when they go
        // to the same place.
        std::fflush(_out);
        std::fprintf(stderr, "kestrel play: the game showed no scene after its start-up%s%s\n",
                     _game.Failure().empty() ? "" : ": ", _game.Failure().c_str());
        return 1;
    }
    _game.Step(kFrame);  // the scene's first frame has run; its labels and windows are told
    // Taken after the start-up, which therefore does not count towards _longestRun.
    _runStartedAt = _game.Now();
    for (const PlayStep& step : steps) {
        if (step.kind == PlayStep::Kind::Quit) break;
        if (!Play(step)) return 1;
    }
    // Reached by a quit step and by running out of steps alike; a failed run returns earlier and
    // prints no such line.
    std::fprintf(_out, "quit\n");
    std::fflush(_out);
    return 0;
}

bool HeadlessGame::Play(const PlayStep& step) {
    switch (step.kind) {
        case PlayStep::Kind::Swipe: return Swipe(step);
        case PlayStep::Kind::Tap: return Tap(step);
        case PlayStep::Kind::Wait: return Wait(step);
        case PlayStep::Kind::Solve: return Solve(step);
        case PlayStep::Kind::Quit: return true;
    }
    return true;
}

// A frame for steps that wait on the game. RunFrame goes first, so a game failure or the whole
// run's limit is reported ahead of this step's own limit.
bool HeadlessGame::Frame(double startedAt, const PlayStep& step) {
    if (!RunFrame(step)) return false;
    if (_game.Now() - startedAt <= kLongestStep) return true;
    return Fail(step, "still running after 10 minutes of game time");
}

bool HeadlessGame::RunFrame(const PlayStep& step) {
    _game.Step(kFrame);
    if (!_game.Failure().empty()) return Fail(step, _game.Failure());
    if (_game.Now() - _runStartedAt <= _longestRun) return true;
    char why[96];
    std::snprintf(why, sizeof why, "the run has taken more than its %g seconds of game time", _longestRun);
    return Fail(step, why);
}

// Answers false in every case, so a caller can report and give up in one return statement.
bool HeadlessGame::Fail(const PlayStep& step, const std::string& why) {
    std::fflush(_out);
    std::fprintf(stderr, "kestrel play: %s \"%s\": %s\n", step.place.c_str(), step.line.c_str(), why.c_str());
    return false;
}

bool HeadlessGame::Swipe(const PlayStep& step) {
    const double startedAt = _game.Now();
    // Both counts are taken before the drag is fed, so a turn or scene change in its very first
    // frame is still noticed.
    const int turnsBefore = _game.TurnsTaken();
    const int scenesBefore = _scenesShown;
    _game.Swipe(step.direction);
    int settled = 0;
    while (_game.TurnsTaken() == turnsBefore && _scenesShown == scenesBefore) {
        if (!Frame(startedAt, step)) return false;
        // Read to its end and no turn: the swipe was not taken (input is off).
        if (_game.IsTouchOver() && ++settled > kSettleFrames) return true;
    }
    // The turn has been counted but may still be running. A scene change ends the wait too.
    while (_game.IsTurnRunning() && _scenesShown == scenesBefore)
        if (!Frame(startedAt, step)) return false;
    return true;
}

bool HeadlessGame::Tap(const PlayStep& step) {
    const double startedAt = _game.Now();
    if (!_game.Tap(step.button))
        return Fail(step, "the screen of scene " + _game.ActiveScene().GetName() + " shows no button " + step.button);
    int settled = 0;
    // The order matters: settled goes up only in checks where the touch is over and no load is
    // pending. With kSettleFrames at 2, two such frames run, and a load that starts during them is
    // waited for as well.
    while (!_game.IsTouchOver() || _game.Loop().HasPendingLoad() || settled++ < kSettleFrames)
        if (!Frame(startedAt, step)) return false;
    return true;
}

bool HeadlessGame::Wait(const PlayStep& step) {
    // The small allowance takes up rounding in the clock, so a wait whose frames add up to a hair
    // under its length does not run one more. The loop uses RunFrame, not Frame, so a wait may
    // last longer than kLongestStep and is bound only by the run's limit.
    const double until = _game.Now() + step.seconds - 1e-9;
    while (_game.Now() < until)
        if (!RunFrame(step)) return false;
    return true;
}

// The shortest solution of the board as it stands, each swipe played as a
// swipe step (and told as its turn).
bool HeadlessGame::Solve(const PlayStep& step) {
    const std::optional<BoardSolver::Answer> solved = SceneSolver::Solve(_game.SceneParts());
    if (!solved) return Fail(step, "scene " + _game.ActiveScene().GetName() + " shows no board");
    const BoardSolver::Answer& answer = *solved;
    if (answer.verdict == BoardSolver::Verdict::CannotBeFinished)
        return Fail(step, "the board of scene " + _game.ActiveScene().GetName() + " can no longer be emptied");
    if (answer.verdict != BoardSolver::Verdict::Solved)
        return Fail(step, "the solver gave up after " + std::to_string(answer.states) + " board states");
    const int scenesBefore = _scenesShown;
    // The swipes fit only the board they were worked out for, so a scene change drops the rest.
    // Copying the step keeps its place and line for error messages, and each swipe gets a
    // kLongestStep of its own.
    for (MoveDirection swipe : answer.swipes) {
        if (_scenesShown != scenesBefore) break;
        PlayStep turn = step;
        turn.direction = swipe;
        if (!Swipe(turn)) return false;
    }
    return true;
}

// A count rather than the name lets the loops notice the same scene being shown again.
void HeadlessGame::PrintScene(const std::string& name) {
    ++_scenesShown;
    std::fprintf(_out, "scene %s\n", name.c_str());
}

void HeadlessGame::PrintWindowOpened(const std::string& id) { std::fprintf(_out, "window open %s\n", id.c_str()); }

void HeadlessGame::PrintWindowClosed(const std::string& id) { std::fprintf(_out, "window close %s\n", id.c_str()); }

void HeadlessGame::PrintLabel(const std::string& text) { std::fprintf(_out, "label %s\n", text.c_str()); }

void HeadlessGame::PrintTurn(MoveDirection direction) { std::fprintf(_out, "turn %c\n", PlayScript::Letter(direction)); }

void HeadlessGame::PrintTap(const std::string& name) { std::fprintf(_out, "tap %s\n", name.c_str()); }

void HeadlessGame::PrintComplete() { std::fprintf(_out, "complete\n"); }

void HeadlessGame::PrintNotice(const PlayerNotices::Notice& notice) {
    std::fprintf(_out, "notice %s\n", notice.text.c_str());
}

void HeadlessGame::TellDetail(const PlayerNotices::Detail& detail) {
    std::fflush(_out);
    std::fprintf(stderr, "kestrel: %s\n", detail.Line().c_str());
}
void HeadlessGame::PrintStars(int stars) { std::fprintf(_out, "stars %d\n", stars); }

}  // namespace Kestrel::Frontends
