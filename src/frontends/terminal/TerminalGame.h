#pragma once

// The terminal front-end. It plays a running game (the whole game, with the
// player's progress saved, or level files in order on their own): arrow keys
// become touch drags, and `r` and `n` taps on the restart and skip buttons,
// at the centre of their rectangles, so the buttons decide what happens. The
// interface's windows are drawn as framed panels with their texts, and the
// level label beside the board.
//
// What the game tells the player (its notices) is drawn on the line under
// the title, and the log's messages behind them go to standard error: at
// once when it is not the terminal played in, else once the terminal is
// given back.
//
// The board is drawn about 30 times a second from the scene, so slides and
// exits are seen as they happen; the game is stepped with the real time each
// frame took.

#include <memory>
#include <string>
#include <vector>

#include "frontends/terminal/KeyBindings.h"
#include "frontends/terminal/ScreenPainter.h"
#include "frontends/terminal/TerminalScreen.h"
#include "game/app/RunningGame.h"

namespace Kestrel::Frontends {

class TerminalGame {
public:
    static constexpr int kFramesPerSecond = 30;

    explicit TerminalGame(std::unique_ptr<RunningGame> game);
    ~TerminalGame();

    // Plays in the real terminal until the player quits; answers the
    // program's exit status.
    int Run();

    // Starts the game; answers false (see Failure()) when it cannot.
    bool Start();
    // One frame on the screen: the keys waiting, `seconds` of play, a
    // drawing. Answers false when the game is over (quit, or a failure).
    bool Frame(TerminalScreen& screen, float seconds);
    const std::string& Failure() const { return _failure; }

    RunningGame& Played() { return *_played; }

private:
    // Answers false when the player asked to quit.
    bool HandleKey(TerminalScreen& screen, const KeyCommand& command);
    ScreenContent Content();
    bool IsTooSmall(const TerminalScreen& screen);
    void TellDetail(const PlayerNotices::Detail& detail);
    void TellHeldNotices();

    std::unique_ptr<RunningGame> _played;
    std::string _failure;
    bool _stderrIsTheScreen = false;
    std::vector<std::string> _heldNotices;  // for standard error, once the screen is given back
};

}  // namespace Kestrel::Frontends
