#pragma once

// A hint the player asked for, as every front-end shows it: "Looking for a
// hint..." at once, then the hint finder's answer (searched a share per
// frame). The board is read once it is at rest, so a hint asked for while a
// swipe is still unread or its turn runs is for the board that turn leaves.
// The next turn, a restart or another level takes what was asked for or
// shown away, as it no longer fits the board. It only tells: it moves nothing.

#include <optional>
#include <string>

#include "game/app/HintFinder.h"

namespace Kestrel {

class RunningGame;

class HintRequest {
public:
    static constexpr const char* kLooking = "Looking for a hint...";

    // The player asked for a hint on the level being played; a level
    // already complete gets none.
    void Ask(const RunningGame& game);
    // A swipe was fed in: what was asked for or shown is dropped.
    void Forget();
    // Once per frame, after the game's step.
    void Step(RunningGame& game);

    // What to show beside the board, while there is something.
    const std::optional<std::string>& Text() const { return _text; }

private:
    // What the request reads of the board being played.
    struct Board {
        bool atRest = false;  // every swipe fed in is read and no turn runs
        int scene = 0;        // which scene is active
        int turns = 0;        // turns begun so far
    };
    static Board Of(RunningGame& game);
    // Drops what no longer fits the board; answers whether the search starts now.
    bool Follow(const Board& board);
    void StepSearch();

    HintFinder _finder;
    std::optional<std::string> _text;
    bool _waiting = false;  // asked for, the board not yet at rest
    int _scene = 0;         // the scene it was asked in
    int _turns = 0;         // the turns begun when the board was read
};

}  // namespace Kestrel
