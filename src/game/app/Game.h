#pragma once

// The whole game, as a front-end creates and steps it: start-up, the tutorial, the level sequence, saved progress.

#include <string>
#include <string_view>

#include "game/app/RunningGame.h"

namespace Kestrel::Engine {
class LogCapture;
}

namespace Kestrel {

// The composition root of the game. Start() registers the scenes the game
// can show ("Tutorial" and one per entry of the level container, each
// expanded from its level file when it loads) and builds the game's own
// context (scenes/game.json) into the persistent scene: the one level
// manager, whose first frame (once per start of the game) sends a new player
// to the tutorial or resumes the saved level. Every scene's container asks
// the game's context for the level manager, so the tutorial, the end of a
// level and the buttons all talk to that one manager.
//
// Saves, preferences and analytics live in the data directory the program
// chose (--data-dir and the usual places); the save store reads its settings
// from the content's "GameSaverSettings" asset.
class Game : public RunningGame {
public:
    static constexpr const char* kGameScene = "scenes/game.json";
    static constexpr const char* kLevelContainer = "assets/levels.json";
    static constexpr const char* kTutorialScene = "Tutorial";
    static constexpr const char* kTutorialBase = "scenes/tutorial.json";
    static constexpr const char* kTutorialBoard = "tutorial/board.json";
    static constexpr const char* kPreferencesFile = "preferences.json";

    // The board file under the content root a scene of the game is built
    // from: the tutorial's own board, and levels/<scene>.json for a level.
    static std::string BoardFileOf(const std::string& sceneName);

    explicit Game(std::string contentRoot);
    ~Game() override;

    // Sets the game up; nothing has run yet (the first Step runs the
    // manager's start-up, the next shows its scene). Answers why it could
    // not, or an empty string.
    std::string Start() override;

protected:
    bool RatesScene(const std::string& scene) const override { return scene != kTutorialScene; }
    // Keeps the level's best result in the results file (LevelResultsFile).
    void LevelRated(const std::string& scene, int stars, int moves) override;

private:
    std::string Unplayable(const std::string& levelPath);
    // Said plainly when --content names no folder; an empty string otherwise.
    std::string MissingContentFolder();
    static std::string Shown(std::string_view text);
    // said, then the errors the log caught, each after ": " or "; ".
    static std::string WithReasons(std::string said, const Engine::LogCapture& log);
};

}  // namespace Kestrel
