#pragma once

// The terminal front-end's game: plays level files in order in a terminal,
// the next one loading when a level is complete and the first again after
// the last. Keys become touch drags; the board is drawn about 30 times a
// second from the scene, so slides and exits are seen as they happen.

#include <memory>
#include <string>
#include <vector>

#include "frontends/common/LevelSession.h"
#include "frontends/terminal/KeyBindings.h"
#include "game/board/LevelFile.h"

namespace Kestrel::Frontends {

class CursesScreen;

class TerminalGame {
public:
    static constexpr int kFramesPerSecond = 30;
    // How long "Level complete" stays up at least, in seconds.
    static constexpr double kBannerSeconds = 1.5;

    TerminalGame(std::string contentRoot, std::vector<LevelFile> levels);
    ~TerminalGame();

    // Plays until the player quits; answers the program's exit status.
    int Run();

private:
    // Answers false (after saying why) when the level cannot be built.
    bool OpenLevel(std::size_t index);
    // Answers false when the player asked to quit.
    bool HandleKey(const KeyCommand& command);
    void Update(float seconds);
    void Draw();

    std::string _contentRoot;
    std::vector<LevelFile> _levels;
    std::size_t _current = 0;
    std::unique_ptr<LevelSession> _session;
    std::unique_ptr<CursesScreen> _screen;
    double _bannerShownFor = 0;
    std::string _failure;
};

}  // namespace Kestrel::Frontends
