#pragma once

// Level files played in order on their own, as `kestrel play LEVEL.json ...` plays them.

#include <cstddef>
#include <string>
#include <vector>

#include "game/app/RunningGame.h"
#include "game/board/LevelFile.h"

namespace Kestrel {

// Each level file is a scene of the game's level base with the game's
// interface, its label reading "Level N of M". Once a level is complete
// (the "Level complete" banner) and both its end-of-level wait and
// kBannerSeconds have passed, the next one loads, the first again after the
// last. The interface's restart button plays the level again and its skip
// button opens the next one. The tutorial, the level sequence and the
// player's progress are left alone.
//
// In a development build (--dev) Start marks the loop's preferences as a
// development machine's (LevelManagerInstaller::SetDebug; their store has no
// file here, so the player's preferences stay as they are), and the levels
// play under each scene's development level manager instead: its restart
// replays the level, and a skipped or finished level (after the level's own
// end-of-level wait) moves along the files as the playlist orders them. It
// writes nothing either.
class LevelPlaylist : public RunningGame {
public:
    // How long "Level complete" stays up at least, in seconds.
    static constexpr double kBannerSeconds = 1.5;

    LevelPlaylist(std::string contentRoot, std::vector<LevelFile> levels);
    ~LevelPlaylist() override;

    // Opens the first level; answers why it could not, or an empty string.
    std::string Start() override;

    // Which level file is played (0-based), of how many.
    std::size_t CurrentLevel() const { return _current; }
    std::size_t LevelCount() const { return _levels.size(); }
    // Whether the scenes' development level manager answers the buttons and the end of a level.
    bool IsUnderDevelopmentManager();

private:
    void AfterStep(float seconds) override;
    void HandleButtonClicked(const std::string& name);
    void HandleSceneActivated(const std::string& name);
    // Asks for the level's scene at the next frame (a scene that cannot be
    // built then ends the game, see Failure).
    void MoveTo(std::size_t index);

    std::vector<LevelFile> _levels;
    std::vector<int> _scenes;  // the build index of each level's scene
    std::size_t _current = 0;
    double _bannerShownFor = 0;
};

}  // namespace Kestrel
