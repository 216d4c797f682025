#pragma once

// The hint of a running level: the next swipe of a shortest solution from
// the board as it stands, or, when no swipe can empty it any more, the advice
// to restart. The search is bounded by a state budget, so asking never
// stalls a frame for long: shipped levels are solved well within it (their
// benchmark and tests check that), and a board beyond it gets no hint.

#include <cstddef>
#include <string>

#include "game/app/LevelScene.h"
#include "game/board/BoardState.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

class HintFinder {
public:
    enum class Kind {
        Swipe,     // swipe `swipe` next
        Restart,   // the board can no longer be finished
        Cleared,   // nothing is left to move
        TooLarge,  // no answer within the budget
    };
    struct Hint {
        Kind kind = Kind::TooLarge;
        MoveDirection swipe = MoveDirection::None;
        int swipesLeft = 0;  // of the shortest solution, when kind is Swipe
        std::string message;  // for the player
    };

    static constexpr std::size_t kStateBudget = 300'000;

    static Hint Find(const LevelScene& scene);
    static Hint Find(const BoardState& board);
};

}  // namespace Kestrel
