#pragma once

// The terminal front-end. It plays the game (the tutorial for a new player,
// then the level sequence, with the player's progress saved): arrow keys
// become touch drags, and `r` and `n` taps on the restart and skip buttons,
// at the centre of their rectangles, so the buttons decide what happens. The
// tutorial's windows are drawn as framed panels with their texts, and the
// level label beside the board.
//
// Given level files instead, it plays them in order on their own, the next
// one loading when a level is complete and the first again after the last,
// and never touches the player's progress; `r` and `n` restart and skip.
//
// The board is drawn about 30 times a second from the scene, so slides and
// exits are seen as they happen; the game is stepped with the real time each
// frame took.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/terminal/KeyBindings.h"
#include "frontends/terminal/ScreenPainter.h"
#include "frontends/terminal/TerminalScreen.h"
#include "game/app/FrameViewBuilder.h"
#include "game/app/Game.h"
#include "game/app/HintRequest.h"
#include "game/app/LevelSession.h"
#include "game/board/LevelFile.h"

namespace Kestrel::Frontends {

class TerminalGame {
public:
    static constexpr int kFramesPerSecond = 30;
    // How long "Level complete" stays up at least, in seconds.
    static constexpr double kBannerSeconds = 1.5;

    explicit TerminalGame(std::string contentRoot);
    TerminalGame(std::string contentRoot, std::vector<LevelFile> levels);
    ~TerminalGame();

    // Plays in the real terminal until the player quits; answers the
    // program's exit status.
    int Run();

    // Opens the first level; answers false (see Failure()) when it cannot be built.
    bool Start();
    // One frame on the screen: the keys waiting, `seconds` of play, a
    // drawing. Answers false when the game is over (quit, or a failure).
    bool Frame(TerminalScreen& screen, float seconds);
    const std::string& Failure() const { return _failure; }

    std::size_t CurrentLevel() const { return _current; }
    const LevelSession& Session() const { return *_session; }
    // The game, when it plays the game rather than level files.
    Game* PlayedGame() { return _game.get(); }

private:
    // Answers false (after saying why) when the level cannot be built.
    bool OpenLevel(std::size_t index);
    // Answers false when the player asked to quit.
    bool HandleKey(TerminalScreen& screen, const KeyCommand& command);
    void Update(float seconds);
    ScreenContent Content();
    bool IsTooSmall(const TerminalScreen& screen);
    Engine::FrameLoop& Loop();
    bool HandleGameKey(const KeyCommand& command);
    ScreenContent GameContent();

    std::string _contentRoot;
    std::vector<LevelFile> _levels;
    std::size_t _current = 0;
    std::unique_ptr<LevelSession> _session;
    std::unique_ptr<Game> _game;
    FrameViewBuilder _frame;
    double _bannerShownFor = 0;
    HintRequest _hint;
    std::string _failure;
};

}  // namespace Kestrel::Frontends
