#pragma once

// A running game without a screen: plays steps on the fixed 60 Hz clock and prints one line per event.

#include <cstdio>
#include <string>
#include <vector>

#include "frontends/headless/PlayScript.h"
#include "game/app/RunningGame.h"

namespace Kestrel::Frontends {

// Prints, in order, on `out`:
//   scene NAME         a scene became active
//   window open ID     window close ID
//   label TEXT         a level label was written
//   turn DIR           a swipe was accepted (U, D, L, R)
//   tap NAME           a button was clicked
//   complete           a level ended (its board is empty)
//   notice TEXT        the game tells the player of a warning or an error
//                      of its log (the log's own message goes to stderr)
//   stars N            the stars that end earned (a level with a par)
//   quit               the run ends (a quit step, or the last step done)
// Before the first step the game starts up and shows its first scene. A
// swipe is fed as a touch drag, then the game steps until the turn is over
// or the scene changed; a tap presses and releases the centre of the
// button's rectangle, then the game steps until the touch is read and any
// load it asked for is done. A scene the game cannot build, a button the
// screen does not show, or a run past an hour of game time ends the run
// with status 1 and the reason.
class HeadlessGame {
public:
    // Game time a step may take at most before the run is given up.
    static constexpr double kLongestStep = 600;

    // `longestRun`: the game time the whole run may take (shorter in tests).
    HeadlessGame(RunningGame& game, std::FILE* out, double longestRun = PlayScript::kLongestRun);
    ~HeadlessGame();

    // Answers the exit status: 0 when every step was played, 1 (after
    // telling why on stderr) when one could not be.
    int Run(const std::vector<PlayStep>& steps);

private:
    bool Play(const PlayStep& step);
    bool Swipe(const PlayStep& step);
    bool Tap(const PlayStep& step);
    bool Wait(const PlayStep& step);
    bool Solve(const PlayStep& step);
    // One frame of the fixed clock; false when the step has run too long.
    bool Frame(double startedAt, const PlayStep& step);
    // One frame; false when the game failed or the whole run has taken its
    // game time.
    bool RunFrame(const PlayStep& step);
    bool Fail(const PlayStep& step, const std::string& why);

    void PrintScene(const std::string& name);
    void PrintWindowOpened(const std::string& id);
    void PrintWindowClosed(const std::string& id);
    void PrintLabel(const std::string& text);
    void PrintTurn(MoveDirection direction);
    void PrintTap(const std::string& name);
    void PrintComplete();
    void PrintNotice(const PlayerNotices::Notice& notice);
    void TellDetail(const PlayerNotices::Detail& detail);
    void PrintStars(int stars);

    RunningGame& _game;
    std::FILE* _out;
    int _scenesShown = 0;
    double _longestRun;
    double _runStartedAt = 0;
};

}  // namespace Kestrel::Frontends
