#pragma once

// The hint of a running level: the next swipe of a shortest solution from
// the board as it stands, or, when no swipe can empty it any more, the advice
// to restart. A front-end starts the search when the player asks and steps it
// once per frame; each step expands a bounded number of board states, so
// asking never stalls a frame, and the whole search is capped by a budget
// beyond which the board gets no hint.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "game/app/LevelScene.h"
#include "game/board/BoardState.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

class BoardSearch;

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
        int swipesLeft = 0;   // of the shortest solution, when kind is Swipe
        std::string message;  // for the player
    };

    // A frame's share of the search; bench/ measures what it costs
    // (BM_HintStepPerFrame).
    static constexpr std::size_t kExpansionsPerFrame = 2'000;
    static constexpr std::size_t kStateBudget = 1'000'000;

    HintFinder();
    ~HintFinder();

    // Starts looking for a hint on this board; an earlier search is dropped.
    void Start(const BoardState& board);
    void Start(const LevelScene& scene);
    bool IsSearching() const;
    // Drops the search (the board changed, or the level was left).
    void Cancel();
    // One frame's share of the search: the hint once it is known, and
    // nothing while the search goes on (or when none was started).
    std::optional<Hint> Step();

    // The whole search at once, for tools and tests.
    static Hint Find(const BoardState& board);
    static Hint Find(const LevelScene& scene);

private:
    std::unique_ptr<BoardSearch> _search;
    std::optional<Hint> _ready;  // a hint known at the start (a clear board)
};

}  // namespace Kestrel
